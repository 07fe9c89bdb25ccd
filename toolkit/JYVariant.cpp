#include "kv/jytools/JYVariant.h"

#include <cmath>
#include <cstdio>

#include "kv/jytools/JYDateTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

namespace jyTools {

Variant Variant::Null()
{
    Variant v;
    v.m_type = varNull;
    return v;
}

Variant Variant::Date(double value)
{
    Variant v(value);
    v.m_type = varDate;
    return v;
}

Variant Variant::Currency(double value)
{
    Variant v(std::round(value * 10000.0) / 10000.0);
    v.m_type = varCurrency;
    return v;
}

Variant Variant::OleStr(std::string value)
{
    Variant v(std::move(value));
    v.m_type = varOleStr;
    return v;
}

Variant Variant::StrArg(std::string value)
{
    Variant v(std::move(value));
    v.m_type = varStrArg;
    return v;
}

Variant Variant::Array(int dimensions)
{
    Variant v;
    v.m_type = varArray;
    v.m_int = dimensions;
    return v;
}

Variant Variant::VarArray(std::vector<Variant> elements, int lowBound)
{
    Variant v;
    v.m_type = varArray | varVariant;
    v.m_int = 1;
    v.m_lowBound = lowBound;
    v.m_elements = std::make_shared<const std::vector<Variant>>(std::move(elements));
    return v;
}

const Variant& Variant::element(int index) const
{
    if (!m_elements || index < m_lowBound || index > arrayHighBound())
        raise("Variant or safe array index out of bounds");
    return (*m_elements)[static_cast<size_t>(index - m_lowBound)];
}

Variant Variant::OfType(uint16_t type)
{
    Variant v;
    v.m_type = type;
    return v;
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // "1E+20" and "1E-05" as the run-time writes them: "1E20", "1E-5".
    const size_t e = text.find('E');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-'))
            exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    return text;
}

std::string Variant::toString() const
{
    switch (m_type) {
    case varEmpty:
    case varNull: return {};
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64: return std::to_string(m_int);
    case varSingle: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.7G", m_real);
        return FloatToStr(std::strtod(buffer, nullptr));
    }
    case varDouble:
    case varCurrency: return FloatToStr(m_real);
    case varDate: {
        std::string text = JYDateTools::DateToStrEx(m_real, '-');
        double fraction = std::fabs(m_real - std::trunc(m_real));
        if (fraction > 0) {
            long long ms = std::llround(fraction * 86400000.0);
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, " %lld:%02lld:%02lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60);
            text += buffer;
        }
        return text;
    }
    case varBoolean: return m_int ? "True" : "False";
    case varOleStr:
    case varString:
    case varStrArg: return m_text;
    default: return {};
    }
}

double Variant::toDouble() const
{
    switch (m_type) {
    case varSingle:
    case varDouble:
    case varCurrency:
    case varDate: return m_real;
    case varOleStr:
    case varString:
    case varStrArg: return std::strtod(m_text.c_str(), nullptr);
    default: return static_cast<double>(m_int);
    }
}

bool Variant::toBool() const { return m_type == varBoolean ? m_int != 0 : toDouble() != 0; }

bool Variant::operator==(const Variant& other) const
{
    if (m_type != other.m_type || m_int != other.m_int || m_real != other.m_real || m_text != other.m_text
        || m_lowBound != other.m_lowBound || arrayLength() != other.arrayLength())
        return false;
    for (int i = 0; i < arrayLength(); ++i)
        if (!((*m_elements)[static_cast<size_t>(i)] == (*other.m_elements)[static_cast<size_t>(i)]))
            return false;
    return true;
}

} // namespace jyTools
