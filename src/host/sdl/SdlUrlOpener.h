#pragma once

#include "host/services/ILog.h"
#include "host/ui/IPlatform.h"

namespace qb {

// Opens http and https addresses in the system browser; any other scheme (file:, a command) is refused.
class SdlUrlOpener final : public ui::IUrlOpener {
public:
    explicit SdlUrlOpener(ILog& logTo) : log(logTo) {}
    bool OpenUrl(const std::string& url) override;
    static bool IsWebAddress(const std::string& url);

private:
    ILog& log;
};

}  // namespace qb
