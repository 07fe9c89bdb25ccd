#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <QString>
#include <QStringView>

#include "kv/data/RecordSet.h"

namespace kv {

// What a filter reads of one row; fields are the indexes the resolver answered.
class FilterRow {
public:
    virtual ~FilterRow();
    virtual bool isNull(int field) const = 0;
    virtual FieldType type(int field) const = 0;
    virtual std::string_view utf8(int field) const = 0; // text fields only; may be empty otherwise
    virtual QString text(int field) const = 0;          // any type as text
    virtual double number(int field) const = 0;         // numeric, Boolean and DateTime (ms) fields
};

// A filter text of the data sets: comparisons (=, <>, !=, >, <, >=, <=) of fields and literals,
// LIKE with % or * standing for any run of characters, IS [NOT] NULL, NOT, AND, OR, parentheses;
// literals in quotes ('' for a quote), numbers, TRUE and FALSE (1 and 0), NULL; [names] with blanks.
// A date field compared with a quoted text reads it as a date ('2024-03-05', '2024-03-05 10:00:00').
// Texts compare as compareText does; a field compared with a number compares as a number when its
// text reads as one ("ModelID=001" holds for "001" and "1"); a comparison with NULL is false, except
// that "F = NULL" and "F <> NULL" read as F IS NULL and F IS NOT NULL.
class FilterExpression {
public:
    // Returns the field index of a name, or -1 when there is none (an error naming it).
    using Resolver = std::function<int(QStringView name)>;

    FilterExpression();
    // Throws EDatabaseError for a text that does not parse or names a missing field.
    FilterExpression(const QString& text, const Resolver& resolve);
    FilterExpression(FilterExpression&&) noexcept;
    FilterExpression& operator=(FilterExpression&&) noexcept;
    ~FilterExpression();

    bool isEmpty() const; // a blank text accepts every row
    bool matches(const FilterRow& row) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
};

// LIKE of the filters: % and * match any run, everything else one character as compareText sees it.
bool likeMatch(QStringView value, QStringView pattern);

} // namespace kv
