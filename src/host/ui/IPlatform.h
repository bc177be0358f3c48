#pragma once

#include <functional>
#include <string>

namespace qb::ui {

// Screen capture: the next drawn frame of the canvas is written to a PNG file; `done` hears whether
// it worked.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    virtual void CaptureToPng(const std::string& path, std::function<void(bool ok)> done) = 0;
};

// Opens an address in the device's browser; only http and https addresses are opened.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Shares a text and a picture file. On a desktop the text goes to the clipboard and a notice tells
// where the picture is.
class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Share(const std::string& text, const std::string& imagePath) = 0;
};

}  // namespace qb::ui
