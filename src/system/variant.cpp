#include "system/variant.h"

#include <utility>

#include "system/com_error.h"

namespace zav::ornivex::printer {

Variant::Variant(bool value) {
    V_VT(&m_value) = VT_BOOL;
    V_BOOL(&m_value) = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(std::int16_t value) {
    V_VT(&m_value) = VT_I2;
    V_I2(&m_value) = value;
}

Variant::Variant(int value) : Variant{long{value}} {}

Variant::Variant(long value) {
    V_VT(&m_value) = VT_I4;
    V_I4(&m_value) = value;
}

Variant::Variant(float value) {
    V_VT(&m_value) = VT_R4;
    V_R4(&m_value) = value;
}

Variant::Variant(double value) {
    V_VT(&m_value) = VT_R8;
    V_R8(&m_value) = value;
}

Variant::Variant(const wchar_t* text) {
    V_BSTR(&m_value) = SysAllocString(text ? text : L"");
    if (!V_BSTR(&m_value)) throw ComError{E_OUTOFMEMORY};
    V_VT(&m_value) = VT_BSTR;
}

Variant::Variant(const std::wstring& text) : Variant{text.c_str()} {}

Variant Variant::Missing() {
    Variant missing;
    V_VT(&missing.m_value) = VT_ERROR;
    V_ERROR(&missing.m_value) = DISP_E_PARAMNOTFOUND;
    return missing;
}

Variant Variant::Int(int value) {
    Variant number{value};
    V_VT(&number.m_value) = VT_INT;
    return number;
}

Variant Variant::NullObject() {
    Variant nothing;
    V_VT(&nothing.m_value) = VT_DISPATCH;
    V_DISPATCH(&nothing.m_value) = nullptr;
    return nothing;
}

Variant::Variant(const Variant& other) { CheckCom(VariantCopy(&m_value, const_cast<VARIANT*>(&other.m_value))); }

Variant::Variant(Variant&& other) noexcept : m_value{std::exchange(other.m_value, {})} {}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap(m_value, other.m_value);
    return *this;
}

bool Variant::AsBool() const { return V_BOOL(&ConvertedTo(VT_BOOL).Raw()) != VARIANT_FALSE; }

long Variant::AsLong() const { return V_I4(&ConvertedTo(VT_I4).Raw()); }

double Variant::AsDouble() const { return V_R8(&ConvertedTo(VT_R8).Raw()); }

std::wstring Variant::AsText() const {
    if (Type() == VT_NULL) return {};
    const Variant text = ConvertedTo(VT_BSTR);
    const BSTR characters = V_BSTR(&text.m_value);
    return {characters, characters + SysStringLen(characters)};
}

VARIANT* Variant::Receive() {
    VariantClear(&m_value);
    return &m_value;
}

Variant Variant::ConvertedTo(VARTYPE type) const {
    Variant converted;
    CheckCom(VariantChangeTypeEx(converted.Receive(), const_cast<VARIANT*>(&m_value), LOCALE_INVARIANT, 0, type));
    return converted;
}

}  // namespace zav::ornivex::printer
