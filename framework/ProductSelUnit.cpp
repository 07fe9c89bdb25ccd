/*
 * Builds a product picker on top of TPickerForm: nine property value tables become tree groups and
 * lookup columns, and the chosen codes and typed text become SQL conditions on the product list.
 * The constructor declares fields and columns, adds the two-list panel and then loads the tables.
 * The query methods leave their condition in FilterText, and allRowsResult and propertyResult
 * later cut the result condition out of that same text, so the lengths of the leading blanks and
 * "and" must agree between them. TwoLists handles the other way of choosing, where rows are moved
 * from one list to another.
 */
#include "kv/framework/ProductSelUnit.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerTwoLists.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace {

const char* const kPropertyTitles[] = {"属性一", "属性二", "属性三", "属性四", "属性五",
                                       "属性六", "属性七", "属性八", "属性九"};

// A function builds the layout because the base constructor needs it finished before any member of
// TProductSel exists.
TPickerForm::PickerLayout productLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TProductSel");
    layout.caption = QStringLiteral("商品选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.listModeCaption = QStringLiteral("商品");
    layout.countCaption = QStringLiteral("商品数：");
    layout.tickPanelName = QStringLiteral("Panel12");
    layout.buttonPanelName = QStringLiteral("Panel13");
    layout.centreOnMainWindow = true;
    return layout;
}

// The fields a row moved between the lists carries.
const QStringList kMovedFields = {"ProductID", "ProductName", "ProductDW", "CostPrice", "spsx1", "spsx2", "spsx3",
                                  "spsx4",     "spsx5",       "spsx6",     "spsx7",     "spsx8", "spsx9"};

} // namespace

TProductSel::TProductSel() : TPickerForm(productLayout())
{
    for (int i = 0; i < 9; ++i) {
        // The array runs one below the property numbers: element 0 is SpProperty1. The form is the
        // parent of each data set.
        SpProperty[i] = new kv::DataSet(QStringLiteral("SpProperty%1").arg(i + 1), this);
        addGroup(QStringLiteral("SpProperty%1").arg(i + 1), QString());
    }
    Information = new kv::DataSet(QStringLiteral("Information"), this);

    addListField(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 20);
    addListField(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 30);
    addListField(QStringLiteral("ProductDW"), QStringLiteral("单位"), 20);
    // spsx1 is tied to the SpProperty1 table through the code in GGDM and shows the text in GGMC;
    // the same holds up to spsx9.
    for (int i = 0; i < 9; ++i)
        addLookupField(QStringLiteral("spsx%1").arg(i + 1), QString::fromUtf8(kPropertyTitles[i]), 30, SpProperty[i],
                       QStringLiteral("SpProperty%1").arg(i + 1), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    // CostPrice is declared so that it can travel with a moved row, but it gets no grid column.
    addListField(QStringLiteral("CostPrice"), QStringLiteral("CostPrice"), 0, kv::FieldType::Decimal);
    addGridColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"));
    addGridColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140);
    addGridColumn(QStringLiteral("ProductDW"), QStringLiteral("单位"), 50);
    for (int i = 0; i < 9; ++i)
        addGridColumn(QStringLiteral("spsx%1").arg(i + 1), QString::fromUtf8(kPropertyTitles[i]));
    createTemp();

    TwoLists = addTwoLists(kMovedFields);
    // CheckBox1 and the members after it refer to the controls TwoLists made; they are not
    // controls of their own.
    CheckBox1 = TwoLists->CheckBox1;
    Panel5 = TwoLists->Panel5;
    RzLabel1 = TwoLists->RzLabel1;
    RzLabel3 = TwoLists->RzLabel3;
    DBGridEh4 = TwoLists->DBGridEh4;
    DBGridEh3 = TwoLists->DBGridEh3;
    RzBitBtn12 = TwoLists->RzBitBtn12;
    RzBitBtn10 = TwoLists->RzBitBtn10;
    RzBitBtn11 = TwoLists->RzBitBtn11;
    RzBitBtn13 = TwoLists->RzBitBtn13;
    Temp1 = TwoLists->Temp1;
    kv::connect(CheckBox1, &QCheckBox::clicked, this, &TProductSel::CheckBox1Click);
    // Runs last because it opens the SpProperty and Information data sets, which must exist by
    // then.
    kv::guard([this] { FormCreate(); });
}

TProductSel::~TProductSel() = default;

void TProductSel::applyMode(bool property)
{
    TPickerForm::applyMode(property);
    // The two lists are offered only for picking products, not for picking by property.
    // CheckBox1Click may have hidden listPanel, so it is shown again on each mode change.
    TwoLists->reset(AllowMulti && !property);
    listPanel->show();
    if (property)
        setTicksVisible(false);
}

void TProductSel::requeryCandidates()
{
    // mid(5) drops the leading "  and" of a condition shaped as in CodeList. With no condition
    // only " and " is left, five characters, and the empty query is returned instead of the whole
    // product table.
    FilterText = QStringLiteral(" and ") + groupConditions().mid(5);
    runListQuery(FilterText.size() <= 7 ? ListQuery{} : ListQuery{BaseQuery + FilterText, false});
}

void TProductSel::CheckBox1Click()
{
    // Moving rows between lists replaces ticking, so the normal list and its ticks disappear
    // together. The candidates are queried again because the visible list has changed.
    const bool several = TwoLists->switched();
    listPanel->setVisible(!several);
    setTicksVisible(!several && AllowMulti);
    requeryCandidates();
}

void TProductSel::RzBitBtn12Click() { TwoLists->allRight(); }

void TProductSel::RzBitBtn10Click() { TwoLists->right(); }

void TProductSel::RzBitBtn11Click() { TwoLists->left(); }

void TProductSel::RzBitBtn13Click() { TwoLists->allLeft(); }

void TProductSel::beforeConfirm()
{
    if (TwoLists->isOn())
        TwoLists->takeChosen();
}

bool TProductSel::allChosen(int ticked, int rows) const
{
    // Zero ticked of zero rows also counts as all. In two-list mode the answer is false, since
    // ticks do not describe the choice there.
    return ticked == rows && !(CheckBox1->isVisible() && CheckBox1->isChecked());
}

// Opens the value tables, eight from cache files and the ninth from the server. A cache file that
// fails is logged and ends the method, so the later tables stay closed and AllowMulti is not
// switched on here.
void TProductSel::FormCreate()
{
    for (int i = 0; i < 8; ++i) {
        try {
            SpProperty[i]->open(
                kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\SpProperty%1.dat").arg(i + 1))));
        } catch (...) {
            WriteErrorLog(QStringLiteral("商品属性%1内存表").arg(i + 1));
            return;
        }
    }
    try {
        OpenServerQuery(QStringLiteral("Select * from SpProperty9 order by ggdm "), QString(), *SpProperty[8]);
    } catch (...) {
        // property 9 stays without values
    }
    try {
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
    } catch (...) {
        WriteErrorLog(QStringLiteral("Information内存表加载"));
        return;
    }
    // Reached only when the eight cached tables and Information have loaded; a failure of the
    // ninth table does not prevent it.
    AllowMulti = true;
    ChosenCount = 0;
}

QString TProductSel::propertyName(int index) const
{
    // The index counts from 0 while the column names count from 1. A closed table or a missing
    // column gives an empty title, not an error.
    if (!Information->isActive())
        return {};
    const kv::Field field = Information->findField(QStringLiteral("SpProperty%1").arg(index + 1));
    return field.isValid() ? field.asString() : QString();
}

QString TProductSel::CodeList(int property) const
{
    // The property number counts from 1, so property 3 reads Groups[2]. With codes '01','02' the
    // result is "  and  SpProperty3 in ('01','02')"; its seven leading characters are what the
    // offsets in the query and result methods rely on.
    if (property < 1 || property > 9 || Groups[property - 1].codes.isEmpty())
        return {};
    return QStringLiteral("  and  SpProperty%1 in (").arg(property) + Groups[property - 1].codes + QLatin1Char(')');
}

QString TProductSel::NameList(int property) const
{
    return property < 1 || property > 9 ? QString() : Groups[property - 1].names;
}

void TProductSel::FillTree()
{
    // The title is set first because the root node takes it, and the values of the table then go
    // under that node.
    for (int i = 0; i < 9; ++i) {
        Groups[i].title = propertyName(i);
        addTableValues(addGroupRoot(Groups[i].title, i), i, SpProperty[i], u"GGDM", u"GGMC");
    }
}

QString TProductSel::baseQuery()
{
    // Each variant ends after a where clause, so a condition beginning with "and" can be appended
    // directly.
    const QString head = QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,")
                         + QStringLiteral("SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,");
    // Without customer products the list comes from SpList. Otherwise it comes from cutmerSpList,
    // narrowed to one customer only when ProductsCustomerID is not blank.
    if (!UseCustomerProducts)
        return head + QStringLiteral("SpProperty9,CostPrice from SpList where stop<>1 ");
    if (!ProductsCustomerID.trimmed().isEmpty())
        return head + QStringLiteral("SpProperty9,CostPrice,customerID from cutmerSpList where stop<>1 and customerID=")
               + quotedSql(ProductsCustomerID);
    return head + QStringLiteral("SpProperty9,CostPrice,customerID from cutmerSpList where stop<>1 ");
}

TPickerForm::ListQuery TProductSel::treeQuery()
{
    FilterText = groupConditions() + TextCondition;
    // A group taken as a whole lets the query run even when the filter text is too short to hold a
    // condition; otherwise no SQL is given.
    const bool whole = std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return g.whole; });
    if (FilterText.size() >= 8 || whole)
        return {BaseQuery + FilterText, true};
    return {QString(), true};
}

TPickerForm::ListQuery TProductSel::searchQuery()
{
    // The same five-character cut as in requeryCandidates, but with the typed text included. Seven
    // characters or fewer mean that nothing was entered or chosen.
    FilterText = QStringLiteral(" and ") + (groupConditions() + TextCondition).mid(5);
    if (FilterText.size() <= 7)
        return {};
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TProductSel::propertyQuery()
{
    // The new prefix is seven characters long, so a longer text proves that a group condition
    // follows. The typed text is left out here.
    FilterText = QStringLiteral("  and  ") + groupConditions().mid(5);
    if (FilterText.size() > 7)
        return {BaseQuery + FilterText, false};
    return {};
}

QString TProductSel::searchCondition(bool byName) const
{
    // The text stops inside an open quote; the pattern and the closing quote have to follow.
    return byName ? QStringLiteral("  and  ProductName like '") : QStringLiteral("  and  ProductID like '");
}

QString TProductSel::searchField(bool byName) const
{
    return byName ? QStringLiteral("productName") : QStringLiteral("productID");
}

QString TProductSel::sortField() const { return QStringLiteral("ProductID"); }

QString TProductSel::multiSelectMode() const { return QStringLiteral("商品多选"); }

QString TProductSel::resultCodeField() const { return QStringLiteral("ProductID"); }

QString TProductSel::resultNameField() const { return QStringLiteral("ProductID"); }

void TProductSel::allRowsResult(const QString& caption)
{
    // Codes chosen in any group, or RadioButton2, lead to a subquery on SpList. Typed text alone
    // is handled next, and with neither the caption becomes 全部.
    const bool codes =
        std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return !g.codes.trimmed().isEmpty(); });
    if (codes || RadioButton2->isChecked()) {
        ResultCaption = caption;
        // The caption 全部 needs no restriction, so ResultCondition is left as it was. Otherwise
        // mid(7) removes the joining "and" with its blanks, so "  and  SpProperty1 in ('01')"
        // continues the WHERE as "SpProperty1 in ('01')".
        if (caption != u"全部")
            ResultCondition =
                QStringLiteral("IN (SELECT ProductID FROM SpList WHERE  ") + FilterText.mid(7) + QLatin1Char(')');
    } else if (!edtsp->text().trimmed().isEmpty()) {
        ResultCaption = caption;
        ResultCondition = FilterText.mid(16);
    } else {
        ResultCaption = QStringLiteral("全部");
    }
}

void TProductSel::propertyResult(const QString& caption)
{
    ResultCaption = caption;
    // The bare prefix trims to "and", three characters, so it falls to the 全部 branch; a real
    // property condition is well over eight.
    if (FilterText.trimmed().size() > 8)
        ResultCondition =
            QStringLiteral("IN (SELECT ProductID FROM SpList WHERE  ") + FilterText.mid(7) + QLatin1Char(')');
    else
        ResultCaption = QStringLiteral("全部");
}

QString TProductSel::noRowMessage() const { return QStringLiteral("请选择商品！"); }
