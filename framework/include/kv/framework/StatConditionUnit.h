#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;

namespace kv {
class ButtonEdit;
class DataSet;
class DBLookupCombo;
} // namespace kv

// The condition panel of the statistics frames, built from a form's table of values: dates, picker
// boxes, price lists and check boxes, each a component named as the table says.

struct StatDateBox {
    QString name; // "cxDateEdit2"
    QString caption;
    QString requiredMessage; // empty: optional
    bool monthBack = false;  // starts one month before the server date
    bool mayBeBlank = false; // Backspace or Delete blanks it: no date
    bool startsBlank = false;
    bool buttons = false; // "清除", "现在" and "今天" beside it (clear needs mayBeBlank)
};

enum class StatPicker { Storage, Product, Customer, Supplier, None }; // None: the ellipsis opens nothing

struct StatPickerBox {
    QString name; // "cxButtonEdit4"
    QString caption;
    StatPicker picker = StatPicker::Storage;
    QString mode;                  // "仓库多选"
    QString prefix;                // " and CKDM ": followed by the picker's trimmed fragment
    bool typed = false;            // accepts typing; else only Backspace and Enter
    QString requiredMessage;       // empty: optional
    QString extra;                 // the customer picker's ExtraCondition
    bool clearOnBackspace = false; // Backspace empties the box and drops its fragment
    QString initialText;           // shown on show ("全部")
};

// A drop-down list of fixed items; initial is chosen at creation and, unless kept, on show.
struct StatChoice {
    QString name;
    QString caption;
    QStringList items;
    QString initial;
    bool keptOnShow = false;
    bool keysIgnored = false; // changes only by picking from its list
};

// Radio buttons, one per caption; the first is chosen at creation.
struct StatOption {
    QString name;
    QStringList captions;
};

struct StatPriceBox {
    QString name; // "cxCombobox3"
    QString caption;
    QString right;     // the rights item that offers withRight's prices
    QString withRight; // " and PriceName<>'CostPrice'"
    QString without;   // " and PriceName in ('OutPrice1','OutPrice2','OutPrice3','OutPrice4')"
};

struct StatCheckBox {
    QString name;
    QString caption;
};

// A lookup list over rows read once on the first show (sql into the set named dataSetName): shows
// listField, keys on keyField; starts with no entry.
struct StatLookup {
    QString name;
    QString caption;
    QString dataSetName; // "BusinessWayList"
    QString sql;
    QString keyField;
    QString listField;
};

// A price box's second rights item: its prices (withSecond) when held alone, withBoth when the box's own
// right is held too.
struct StatPriceSecondRight {
    QString name; // the price box
    QString right;
    QString withSecond;
    QString withBoth;
};

struct StatConditionValues {
    QVector<StatDateBox> dates;
    QVector<StatPickerBox> boxes;
    QVector<StatPriceBox> prices;
    QVector<StatCheckBox> checks;
    QVector<StatChoice> choices;
    QVector<StatOption> options;
    QVector<StatLookup> lookups;
    QVector<StatPriceSecondRight> secondPriceRights;
};

// The rights texts of the price lists most statistics share.
StatPriceBox SalesPriceBox(const QString& name, const QString& caption, const QString& right);

class TStatCondition : public QWidget {
    Q_OBJECT
public:
    TStatCondition(const StatConditionValues& values, QWidget* parent);
    ~TStatCondition() override;

    // On show: dates from the server, boxes and kept fragments cleared, price lists loaded by the
    // operator's rights and set to "OutPrice1".
    void prepare();
    // The required inputs in table order (dates first): the first one blank shows its message in an
    // error box, takes the focus and answers false.
    bool checkRequired();
    // A picker box's kept fragment, when the box is not blank.
    QString condition(const QString& box) const;
    QString text(const QString& box) const;                  // a box's text, trimmed
    QString dateText(const QString& date) const;             // "yyyy-mm-dd"; empty when blank
    void orderDates(const QString& from, const QString& to); // swaps a to date before the from date
    QString priceName(const QString& price) const;           // the chosen key, trimmed
    QString priceCaption(const QString& price) const;        // its shown text
    int pricePosition(const QString& price) const;           // its row in the list, from 0
    bool isChecked(const QString& check) const;
    QString choiceText(const QString& choice) const; // the chosen item
    // A state list's piece: its second item " and <column><>1 ", its third " and <column>=1 ", else none.
    QString flagPiece(const QString& choice, const QString& column) const;
    int option(const QString& option) const;        // the chosen radio button, from 0
    void pick(const QString& box);                  // the box's ellipsis: its picker in multiple-choice mode
    QString lookupKey(const QString& lookup) const; // the chosen key, trimmed; empty when none
    // A box whose ellipsis opens a picker of the form's own: on OK (true) the box shows the caption and
    // keeps the fragment as it comes; a cancelled picker changes nothing.
    using Chooser = std::function<bool(QWidget* owner, QString& caption, QString& fragment)>;
    void setChooser(const QString& box, const Chooser& chooser);

    QDateEdit* date(const QString& name) const;
    kv::ButtonEdit* box(const QString& name) const;
    kv::DBLookupCombo* price(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QComboBox* choice(const QString& name) const;
    QButtonGroup* optionGroup(const QString& name) const;
    kv::DBLookupCombo* lookup(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addDateButtons(QDateEdit& date, bool clears, QHBoxLayout* line);
    struct Private;
    std::unique_ptr<Private> d;
};
