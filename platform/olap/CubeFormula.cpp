/*
 * Compiles a formula's text into postfix steps by recursive descent and runs them on a small stack
 * of doubles. The parser's methods call one another by binding strength and append an operator
 * after its operands, so evaluation needs neither parentheses nor precedence. Steps refer to names
 * by index into the name list, so evaluate() must get its values in the order of that list.
 */
#include <cmath>
#include <limits>

#include "CubeFormula_p.h"

namespace kv {

namespace {

class Parser {
public:
    Parser(const QString& text, QStringList& names, std::vector<CubeFormula::Step>& out)
        : m_text(text), m_names(names), m_out(out)
    {
    }
    bool run()
    {
        if (!sum())
            return false;
        // Text left over after a complete sum is an error: in "2 3" the sum ends after 2 and the
        // position stays short of the size.
        skipBlanks();
        return m_at == m_text.size();
    }

private:
    using Step = CubeFormula::Step;
    using Op = CubeFormula::Op;

    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Emits each operator as soon as its right operand is complete, which makes operators of one
    // level group from the left: "8-3-2" becomes 8 3 Sub 2 Sub and gives 3, not 7.
    bool sum()
    {
        if (!product())
            return false;
        for (;;) {
            if (take(u'+')) {
                if (!product())
                    return false;
                m_out.push_back({Op::Add});
            } else if (take(u'-')) {
                if (!product())
                    return false;
                m_out.push_back({Op::Sub});
            } else {
                return true;
            }
        }
    }
    bool product()
    {
        if (!unary())
            return false;
        for (;;) {
            if (take(u'*')) {
                if (!unary())
                    return false;
                m_out.push_back({Op::Mul});
            } else if (take(u'/')) {
                if (!unary())
                    return false;
                m_out.push_back({Op::Div});
            } else {
                return true;
            }
        }
    }
    bool unary()
    {
        // A sign binds tighter than * and /, and the recursion lets signs follow one another:
        // "--2" becomes 2 Neg Neg. A plus sign leaves no step.
        if (take(u'-')) {
            if (!unary())
                return false;
            m_out.push_back({Op::Neg});
            return true;
        }
        if (take(u'+'))
            return unary();
        return primary();
    }
    bool primary()
    {
        if (take(u'(')) {
            if (!sum())
                return false;
            return take(u')');
        }
        skipBlanks();
        const qsizetype start = m_at;
        if (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.')) {
            while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
                ++m_at;
            // The scan above accepts any run of digits and points, so it is this conversion that
            // refuses "1.2.3" or a lone point.
            bool ok = false;
            const double v = m_text.mid(start, m_at - start).toDouble(&ok);
            if (!ok)
                return false;
            m_out.push_back({Op::Number, v});
            return true;
        }
        while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'_'))
            ++m_at;
        // Nothing was consumed: an operand is due, but an operator, a closing parenthesis or the
        // end stands here. An empty formula fails this way too.
        if (m_at == start)
            return false;
        const QString name = m_text.mid(start, m_at - start);
        int index = -1;
        // Names match without regard to case and keep their first spelling, so "JE/je" yields one
        // name and two steps with index 0.
        for (int i = 0; i < m_names.size(); ++i)
            if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0) {
            index = int(m_names.size());
            m_names.append(name);
        }
        m_out.push_back({Op::Name, 0, index});
        return true;
    }

    const QString& m_text;
    QStringList& m_names;
    std::vector<Step>& m_out;
    qsizetype m_at = 0;
};

} // namespace

bool CubeFormula::parse(const QString& text)
{
    m_steps.clear();
    m_names.clear();
    if (Parser(text, m_names, m_steps).run())
        return true;
    // The parser writes straight into the members, so a failed run may leave steps behind.
    m_steps.clear();
    m_names.clear();
    return false;
}

double CubeFormula::evaluate(const std::vector<double>& values) const
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (m_steps.empty())
        return none;
    // Holds the operands still waiting for an operator: "1+2+3+4" needs two places, "1+(2+(3+4))"
    // four. A formula that needs more than 64 gives NaN. A parsed formula leaves exactly one
    // value, in stack[0].
    double stack[64];
    int top = 0;
    for (const Step& s : m_steps) {
        switch (s.op) {
        case Op::Number:
        case Op::Name:
            if (top == 64)
                return none;
            // An index past the given values pushes NaN, which the arithmetic carries through to
            // the result.
            stack[top++] = s.op == Op::Number ? s.number : (size_t(s.name) < values.size() ? values[s.name] : none);
            break;
        case Op::Neg: stack[top - 1] = -stack[top - 1]; break;
        default: {
            const double b = stack[--top];
            double& a = stack[top - 1];
            switch (s.op) {
            case Op::Add: a += b; break;
            case Op::Sub: a -= b; break;
            case Op::Mul: a *= b; break;
            default: a = b == 0 ? none : a / b; break;
            }
        }
        }
    }
    // Turns an infinity from overflow into NaN as well, so callers have one case to test.
    return std::isfinite(stack[0]) ? stack[0] : none;
}

} // namespace kv
