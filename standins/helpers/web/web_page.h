#pragma once

#include <string>

#include "support/files.h"

namespace standin {

/// The page behind a path or a URL, as a file that MuPDF can read: fetched from its server, and recoded, as needed.
class WebPage {
public:
    explicit WebPage(const std::wstring& address);
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;
    ~WebPage();

    /// Names no file when the page cannot be had.
    const std::wstring& Path() const { return m_path; }

private:
    void Fetch(const std::wstring& url);
    void RecodeUnlessUtf8();

    ScratchFile m_download{L".html"};
    ScratchFile m_recodedFolder{L""};
    std::wstring m_path;
};

}  // namespace standin
