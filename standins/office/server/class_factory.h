#pragma once

#include <objbase.h>

#include <atomic>

namespace standin::office {

/// Starts with one reference.
class ClassFactory final : public IClassFactory {
public:
    using Create = HRESULT(REFCLSID clsid, REFIID iid, void** result);

    ClassFactory(REFCLSID clsid, Create& create) : m_clsid{clsid}, m_create{create} {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        *result = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        *result = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : m_create(m_clsid, iid, result);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    std::atomic<ULONG> m_references = 1;
    const CLSID m_clsid;
    Create& m_create;
};

}  // namespace standin::office
