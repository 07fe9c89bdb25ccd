#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jyTools {

// The variant of the package's values, with the type codes of OLE Automation plus the two 8-bit
// string codes.
enum VarType : uint16_t {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varDispatch = 0x0009,
    varError = 0x000A,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varUnknown = 0x000D,
    varDecimal = 0x000E,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varStrArg = 0x0048,
    varString = 0x0100,
    varArray = 0x2000,
};

class Variant {
public:
    Variant() = default; // empty
    Variant(int value) : m_type(varInteger), m_int(value) {}
    Variant(int16_t value) : m_type(varSmallint), m_int(value) {}
    Variant(uint8_t value) : m_type(varByte), m_int(value) {}
    Variant(int8_t value) : m_type(varShortInt), m_int(value) {}
    Variant(uint16_t value) : m_type(varWord), m_int(value) {}
    Variant(uint32_t value) : m_type(varLongWord), m_int(value) {}
    Variant(int64_t value) : m_type(varInt64), m_int(value) {}
    Variant(float value) : m_type(varSingle), m_real(value) {}
    Variant(double value) : m_type(varDouble), m_real(value) {}
    Variant(bool value) : m_type(varBoolean), m_int(value ? 1 : 0) {}
    Variant(std::string value) : m_type(varString), m_text(std::move(value)) {}
    Variant(const char* value) : m_type(varString), m_text(value ? value : "") {}

    static Variant Null();
    static Variant Date(double value);
    static Variant Currency(double value); // kept to four decimals
    static Variant OleStr(std::string value);
    static Variant StrArg(std::string value);
    // An array without an element type, of that many dimensions.
    static Variant Array(int dimensions);
    // A one-dimensional array of variants (element type varVariant) from the lower bound on.
    static Variant VarArray(std::vector<Variant> elements, int lowBound = 0);
    // A value of a type the package does not hold (dispatch, error, unknown, decimal ...).
    static Variant OfType(uint16_t type);

    uint16_t type() const { return m_type; }
    bool isNull() const { return m_type == varNull; }
    bool isEmpty() const { return m_type == varEmpty; }
    bool isString() const { return m_type == varString || m_type == varOleStr || m_type == varStrArg; }
    int arrayDimensions() const { return (m_type & varArray) ? static_cast<int>(m_int) : 0; }
    bool isArray() const { return (m_type & varArray) != 0; }
    int arrayLowBound() const { return m_lowBound; }
    int arrayHighBound() const { return m_lowBound + arrayLength() - 1; }
    int arrayLength() const { return m_elements ? static_cast<int>(m_elements->size()) : 0; }
    // The element at that index of the bounds; outside them the array index error.
    const Variant& element(int index) const;

    // The run-time's text conversion: numbers in decimal (general format, 15 significant digits),
    // currency with up to four decimals, dates in the short date format "yyyy-mm-dd" (with the
    // time when there is one), booleans "True"/"False"; empty and Null give an empty text.
    std::string toString() const;
    double toDouble() const;
    bool toBool() const;

    bool operator==(const Variant& other) const;

private:
    uint16_t m_type = varEmpty;
    int64_t m_int = 0;
    double m_real = 0;
    std::string m_text;
    std::shared_ptr<const std::vector<Variant>> m_elements;
    int m_lowBound = 0;
};

// A number in general format with up to 15 significant digits ("0.1", "25", "1E20").
std::string FloatToStr(double value);

} // namespace jyTools
