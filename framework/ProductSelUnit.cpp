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
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace {

const char* const kPropertyTitles[] = {"属性一", "属性二", "属性三", "属性四", "属性五",
                                       "属性六", "属性七", "属性八", "属性九"};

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
const char* const kMovedFields[] = {"ProductID", "ProductName", "ProductDW", "CostPrice", "spsx1", "spsx2", "spsx3",
                                    "spsx4",     "spsx5",       "spsx6",     "spsx7",     "spsx8", "spsx9"};

kv::DataGrid* listGrid(QWidget* parent, const QString& name, kv::DataSet* list, const kv::DataGrid& model)
{
    auto* grid = new kv::DataGrid(name, parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->setDataSet(list);
    for (int i = 0; i < model.columnCount(); ++i)
        grid->addColumn(model.column(i));
    return grid;
}

} // namespace

TProductSel::TProductSel() : TPickerForm(productLayout())
{
    for (int i = 0; i < 9; ++i) {
        SpProperty[i] = new kv::DataSet(QStringLiteral("SpProperty%1").arg(i + 1), this);
        addGroup(QStringLiteral("SpProperty%1").arg(i + 1), QString());
    }
    Information = new kv::DataSet(QStringLiteral("Information"), this);

    addListField(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 20);
    addListField(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 30);
    addListField(QStringLiteral("ProductDW"), QStringLiteral("单位"), 20);
    for (int i = 0; i < 9; ++i)
        addLookupField(QStringLiteral("spsx%1").arg(i + 1), QString::fromUtf8(kPropertyTitles[i]), 30, SpProperty[i],
                       QStringLiteral("SpProperty%1").arg(i + 1), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    addListField(QStringLiteral("CostPrice"), QStringLiteral("CostPrice"), 0, kv::FieldType::Decimal);
    addGridColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"));
    addGridColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140);
    addGridColumn(QStringLiteral("ProductDW"), QStringLiteral("单位"), 50);
    for (int i = 0; i < 9; ++i)
        addGridColumn(QStringLiteral("spsx%1").arg(i + 1), QString::fromUtf8(kPropertyTitles[i]));
    createTemp();

    Temp1 = new kv::DataSet(QStringLiteral("Temp1"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("支持多类别"), GroupBox4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    GroupBox4->layout()->addWidget(CheckBox1);
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    RzLabel1 = new QLabel(QStringLiteral("待选列表："), Panel5);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel3 = new QLabel(QStringLiteral("已选列表："), Panel5);
    RzLabel3->setObjectName(QStringLiteral("RzLabel3"));
    DBGridEh4 = listGrid(Panel5, QStringLiteral("DBGridEh4"), Temp, *DBGridEh1);
    DBGridEh3 = listGrid(Panel5, QStringLiteral("DBGridEh3"), Temp1, *DBGridEh1);
    RzBitBtn12 = kv::createButton(Panel5, "RzBitBtn12", QStringLiteral(">>"));
    RzBitBtn10 = kv::createButton(Panel5, "RzBitBtn10", QStringLiteral(">"));
    RzBitBtn11 = kv::createButton(Panel5, "RzBitBtn11", QStringLiteral("<"));
    RzBitBtn13 = kv::createButton(Panel5, "RzBitBtn13", QStringLiteral("<<"));
    auto* left = new QVBoxLayout;
    left->addWidget(RzLabel1);
    left->addWidget(DBGridEh4, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {RzBitBtn12, RzBitBtn10, RzBitBtn11, RzBitBtn13})
        moves->addWidget(button);
    moves->addStretch();
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(RzLabel3);
    chosen->addWidget(DBGridEh3, 1);
    auto* panel = new QHBoxLayout(Panel5);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(left, 1);
    panel->addLayout(moves);
    panel->addLayout(chosen, 1);
    Panel5->hide();
    addBesideList(Panel5);

    kv::connect(CheckBox1, &QCheckBox::clicked, this, &TProductSel::CheckBox1Click);
    kv::connect(RzBitBtn12, &QPushButton::clicked, this, &TProductSel::RzBitBtn12Click);
    kv::connect(RzBitBtn10, &QPushButton::clicked, this, &TProductSel::RzBitBtn10Click);
    kv::connect(RzBitBtn11, &QPushButton::clicked, this, &TProductSel::RzBitBtn11Click);
    kv::connect(RzBitBtn13, &QPushButton::clicked, this, &TProductSel::RzBitBtn13Click);
    kv::connect(DBGridEh4, &kv::DataGrid::dblClick, this, &TProductSel::RzBitBtn10Click);
    kv::connect(DBGridEh3, &kv::DataGrid::dblClick, this, &TProductSel::RzBitBtn11Click);
    kv::guard([this] { FormCreate(); });
}

TProductSel::~TProductSel() = default;

void TProductSel::applyMode(bool property)
{
    TPickerForm::applyMode(property);
    CheckBox1->setVisible(AllowMulti && !property);
    CheckBox1->setChecked(false);
    Temp1->close();
    Panel5->hide();
    listPanel->show();
    if (property)
        setTicksVisible(false);
}

void TProductSel::openEmpty(kv::DataSet& list)
{
    if (!list.isActive())
        list.open(kv::RecordSet(listColumns()));
}

void TProductSel::requeryCandidates()
{
    FilterText = QStringLiteral(" and ") + groupConditions().mid(5);
    runListQuery(FilterText.size() <= 7 ? ListQuery{} : ListQuery{BaseQuery + FilterText, false});
}

void TProductSel::CheckBox1Click()
{
    const bool several = CheckBox1->isChecked();
    Temp1->close();
    if (several)
        openEmpty(*Temp1);
    listPanel->setVisible(!several);
    setTicksVisible(!several && AllowMulti);
    Panel5->setVisible(several);
    requeryCandidates();
}

void TProductSel::moveRow(kv::DataSet& from, kv::DataSet& to)
{
    openEmpty(to);
    const std::shared_ptr<kv::RecordSet> rows = to.recordSet();
    const QString id = from.fieldByName(u"ProductID").asString();
    const QString name = from.fieldByName(u"ProductName").asString();
    const QString unit = from.fieldByName(u"ProductDW").asString();
    const int idCol = rows->indexOf(u"ProductID");
    const int nameCol = rows->indexOf(u"ProductName");
    const int unitCol = rows->indexOf(u"ProductDW");
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, idCol).startsWith(id)
            && rows->textAt(row, nameCol).startsWith(name) && rows->textAt(row, unitCol).startsWith(unit))
            return;
    to.append();
    to.fieldByName(u"sel").setString(QStringLiteral("1"));
    for (const char* field : kMovedFields)
        to.fieldByName(field).setValue(from.fieldByName(field).value());
    to.post();
}

void TProductSel::RzBitBtn12Click()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    openEmpty(*Temp1);
    Temp1->disableControls();
    for (Temp->first(); !Temp->eof(); Temp->next())
        moveRow(*Temp, *Temp1);
    Temp1->enableControls();
    Temp1->first();
    emptyList();
}

void TProductSel::RzBitBtn10Click()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    moveRow(*Temp, *Temp1);
    Temp->deleteRecord();
}

void TProductSel::RzBitBtn11Click()
{
    if (!Temp1->isActive() || Temp1->isEmpty())
        return;
    moveRow(*Temp1, *Temp);
    Temp1->deleteRecord();
}

void TProductSel::RzBitBtn13Click()
{
    if (!Temp1->isActive() || Temp1->isEmpty())
        return;
    Temp->disableControls();
    for (Temp1->first(); !Temp1->eof(); Temp1->next())
        moveRow(*Temp1, *Temp);
    Temp->enableControls();
    Temp->first();
    Temp1->emptyDataSet();
}

void TProductSel::beforeConfirm()
{
    if (!Panel5->isVisible())
        return;
    Temp->close();
    if (Temp1->isActive() && !Temp1->isEmpty()) {
        openEmpty(*Temp);
        Temp->appendRows(*Temp1, kv::RowStatus::Unchanged);
        Temp->first();
    }
}

bool TProductSel::allChosen(int ticked, int rows) const
{
    return ticked == rows && !(CheckBox1->isVisible() && CheckBox1->isChecked());
}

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
    AllowMulti = true;
    ChosenCount = 0;
}

QString TProductSel::propertyName(int index) const
{
    if (!Information->isActive())
        return {};
    const kv::Field field = Information->findField(QStringLiteral("SpProperty%1").arg(index + 1));
    return field.isValid() ? field.asString() : QString();
}

QString TProductSel::CodeList(int property) const
{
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
    for (int i = 0; i < 9; ++i) {
        Groups[i].title = propertyName(i);
        addTableValues(addGroupRoot(Groups[i].title, i), i, SpProperty[i], u"GGDM", u"GGMC");
    }
}

QString TProductSel::baseQuery()
{
    const QString head = QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,")
                         + QStringLiteral("SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,");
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
    const bool whole = std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return g.whole; });
    if (FilterText.size() >= 8 || whole)
        return {BaseQuery + FilterText, true};
    return {QString(), true};
}

TPickerForm::ListQuery TProductSel::searchQuery()
{
    FilterText = QStringLiteral(" and ") + (groupConditions() + TextCondition).mid(5);
    if (FilterText.size() <= 7)
        return {};
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TProductSel::propertyQuery()
{
    FilterText = QStringLiteral("  and  ") + groupConditions().mid(5);
    if (FilterText.size() > 7)
        return {BaseQuery + FilterText, false};
    return {};
}

QString TProductSel::searchCondition(bool byName) const
{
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
    const bool codes =
        std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return !g.codes.trimmed().isEmpty(); });
    if (codes || RadioButton2->isChecked()) {
        ResultCaption = caption;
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
    if (FilterText.trimmed().size() > 8)
        ResultCondition =
            QStringLiteral("IN (SELECT ProductID FROM SpList WHERE  ") + FilterText.mid(7) + QLatin1Char(')');
    else
        ResultCaption = QStringLiteral("全部");
}

QString TProductSel::noRowMessage() const { return QStringLiteral("请选择商品！"); }
