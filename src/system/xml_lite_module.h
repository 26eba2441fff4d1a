#pragma once

#include <xmllite.h>

#include "system/dynamic_library.h"

namespace zav::ornivex::printer {

/// Windows' XML pull parser, loaded for as long as this object lives. No reader may outlive it.
class XmlLiteModule {
public:
    explicit operator bool() const { return static_cast<bool>(m_library); }

    HRESULT CreateReader(IXmlReader** reader) const {
        const auto create = m_library.Find<decltype(CreateXmlReader)>("CreateXmlReader");
        return create ? create(IID_PPV_ARGS(reader), nullptr) : E_NOTIMPL;
    }

private:
    DynamicLibrary m_library = DynamicLibrary::FromSystemFolder(L"xmllite.dll");
};

}  // namespace zav::ornivex::printer
