#pragma once

#include <objidl.h>
#include <wrl/client.h>

#include <string>
#include <string_view>

namespace zav::ornivex::printer {

// No COM interface has a virtual destructor.
#ifdef __GNUC__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif

/// Feeds an XML file to the parser as UTF-8, in pieces that end with a tag wherever they can, and with a
/// syntax error behind its end.
///
/// Every XmlLite gives the same nodes for that as for the file itself. Wine's needs it: it loses or loops on UTF-16
/// after the first 8 KB, garbles what straddles two pieces, and hangs or aborts when a file ends too early.
///
/// References are not counted, so the stream must outlive its reader.
class Utf8Stream final : public ISequentialStream {
public:
    /// The file may be UTF-8, or UTF-16 in either byte order.
    HRESULT Open(const std::wstring& path);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Read(void* target, ULONG capacity, ULONG* count) override;
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

private:
    enum class Encoding { kUnknown, kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

    static Encoding EncodingOf(std::string_view start);
    void ReadBlock();
    void AppendUtf16(std::string_view bytes);
    void DropDeclaration();

    Microsoft::WRL::ComPtr<IStream> m_file;  ///< Null once it has been read to its end.
    Encoding m_encoding = Encoding::kUnknown;
    std::wstring m_units;  ///< Between blocks, the first half of a surrogate pair if one was split.
    std::string m_ready;
};

#ifdef __GNUC__
#pragma GCC diagnostic pop
#endif

}  // namespace zav::ornivex::printer
