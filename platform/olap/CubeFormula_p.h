#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace kv {

// A calculated field's formula: numbers, names, + - * / and parentheses. Names are resolved once
// to indexes; evaluation gives NaN for a division by zero or a missing operand.
class CubeFormula {
public:
    // False with an empty formula when the text does not parse.
    bool parse(const QString& text);
    QStringList names() const { return m_names; } // the distinct names, in first-use order
    // values[i] is the value of names()[i]
    double evaluate(const std::vector<double>& values) const;

    // the compiled form, for the parser
    enum class Op { Number, Name, Add, Sub, Mul, Div, Neg };
    struct Step {
        Op op;
        double number = 0;
        int name = 0;
    };

private:
    std::vector<Step> m_steps; // postfix
    QStringList m_names;
};

} // namespace kv
