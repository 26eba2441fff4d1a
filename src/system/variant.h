#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <string>

namespace zav::ornivex::printer {

/// Owns a VARIANT. The C++ type of a value picks its VARTYPE.
class Variant {
public:
    Variant() = default;
    Variant(bool value);          ///< VT_BOOL
    Variant(std::int16_t value);  ///< VT_I2
    Variant(int value);           ///< VT_I4
    Variant(long value);          ///< VT_I4
    Variant(float value);         ///< VT_R4
    Variant(double value);        ///< VT_R8
    Variant(const wchar_t* text);
    Variant(const std::wstring& text);
    Variant(const void*) = delete;  // Any other pointer would pass for a bool.

    /// An optional argument that is left out.
    static Variant Missing();
    /// VT_INT.
    static Variant Int(int value);
    /// A VT_DISPATCH that refers to nothing.
    static Variant NullObject();

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(&m_value); }

    VARTYPE Type() const { return V_VT(&m_value); }

    // These convert as automation does, and throw ComError when that is not possible.
    bool AsBool() const;
    long AsLong() const;
    double AsDouble() const;
    /// Empty also for VT_EMPTY and VT_NULL.
    std::wstring AsText() const;

    const VARIANT& Raw() const { return m_value; }
    /// For a function that fills a VARIANT.
    VARIANT* Receive();

private:
    Variant ConvertedTo(VARTYPE type) const;

    VARIANT m_value{};
};

}  // namespace zav::ornivex::printer
