#pragma once

#include <functional>
#include <string>

#include "host/services/ILog.h"
#include "host/ui/IPlatform.h"

namespace qb {

// The desktop stand-in for a phone's share sheet: the text goes to the clipboard, the picture stays
// where it was saved, and a notice on screen says both.
class DesktopShare final : public ui::IShareService {
public:
    DesktopShare(ILog& logTo, std::function<void(const std::string&)> notifyWith) : log(logTo), notify(std::move(notifyWith)) {}
    void Share(const std::string& text, const std::string& imagePath) override;

private:
    ILog& log;
    std::function<void(const std::string&)> notify;
};

}  // namespace qb
