/*
 * Picks products from SpList and gives the answer either as an SQL condition on ProductID or, in
 * fair mode, by saving rows itself. TPickerForm drives the work through the overrides: the query
 * methods join the base query with property and text conditions, and the result methods turn those
 * conditions into the answer. In fair mode each tick is mirrored in PendingFairProducts, which is
 * emptied whenever a new list is asked for. OK then ends in saveFairProducts, which writes the
 * products first and their colours after them.
 */
#include "ProductSelDUnit.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerTwoLists.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace {

const QString kFairMode = QStringLiteral("OrderClassProductSel");

TPickerForm::PickerLayout productLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TProductDSel");
    layout.caption = QStringLiteral("商品选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.listModeCaption = QStringLiteral("商品");
    layout.countCaption = QStringLiteral("商品数：");
    layout.tickPanelName = QStringLiteral("Panel12");
    // The constructor looks this panel up by the same name to place GroupBox5 in it, so the two
    // strings must agree.
    layout.buttonPanelName = QStringLiteral("Panel13");
    layout.centreOnMainWindow = true;
    return layout;
}

// The code between "[" and "]" of a combo's "[code]name" text.
QString bracketCode(const QComboBox* combo)
{
    const QString text = combo->currentIndex() < 0 ? QString() : combo->currentText();
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    // For "[03]abc" open is 0 and close is 3, so two characters from position 1 give "03". Text
    // without a bracket pair gives an empty code, which saveFairProducts takes as no choice.
    return open < 0 || close <= open ? QString() : text.mid(open + 1, close - open - 1).trimmed();
}

// Writes the "[code]name" form that bracketCode takes apart again. A set left closed by a failed
// read gives an empty combo.
void fillCombo(QComboBox* combo, kv::DataSet* set, const char* code, const char* name)
{
    combo->clear();
    if (set->isActive())
        for (set->first(); !set->eof(); set->next())
            combo->addItem(QLatin1Char('[') + set->fieldByName(code).asString().trimmed() + QLatin1Char(']')
                           + set->fieldByName(name).asString().trimmed());
    // Qt selects the first item added to an empty combo, so the choice has to be cleared after
    // filling.
    combo->setCurrentIndex(-1);
}

} // namespace

TProductDSel::TProductDSel() : TPickerForm(productLayout())
{
    setFormStyle(kv::FormStyle::StayOnTop);
    Properties = addPropertyGroups();
    SpProperty1 = Properties.values[0];
    addListField(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 20);
    addListField(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 30);
    addListField(QStringLiteral("ProductDW"), QStringLiteral("单位"), 20);
    addPropertyFields(Properties);
    // These two are carried in the row without a grid column; addPending later copies SpProperty1
    // into DLDM.
    addListField(QStringLiteral("CostPrice"), QString(), 20);
    addListField(QStringLiteral("SpProperty1"), QString(), 6);
    for (const char* field : {"ProductID", "ProductName", "ProductDW", "spsx1", "spsx2", "spsx3", "spsx4", "spsx5",
                              "spsx6", "spsx7", "spsx8"})
        addGridColumn(QString::fromLatin1(field));
    createTemp();

    TwoLists = addTwoLists({"ProductID", "ProductName", "ProductDW", "spsx1", "spsx2", "spsx3", "spsx4", "spsx5",
                            "spsx6", "spsx7", "spsx8", "CostPrice", "SpProperty1"});
    kv::connect(TwoLists->CheckBox1, &QCheckBox::clicked, this, &TProductDSel::twoListsClick);

    KuanXiang = new kv::DataSet(QStringLiteral("KuanXiang"), this);
    PoDuan = new kv::DataSet(QStringLiteral("PoDuan"), this);
    PendingFairProducts = new kv::DataSet(QStringLiteral("PendingFairProducts"), this);
    auto* group = new QGroupBox(QStringLiteral("款向及波段"), this);
    group->setObjectName(QStringLiteral("GroupBox5"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("款向"), group));
    cbKuanXiang = new QComboBox(group);
    cbKuanXiang->setObjectName(QStringLiteral("cbKuanXiang"));
    row->addWidget(cbKuanXiang);
    row->addWidget(new QLabel(QStringLiteral("波段"), group));
    cbPoDuan = new QComboBox(group);
    cbPoDuan->setObjectName(QStringLiteral("cbPoDuan"));
    row->addWidget(cbPoDuan);
    // Lets eventFilter see the key presses of both combos.
    for (QComboBox* combo : {cbKuanXiang, cbPoDuan})
        combo->installEventFilter(this);
    GroupBox5 = group;
    GroupBox5->hide();
    // Beside OK and cancel.
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel13")))
        if (auto* box = qobject_cast<QBoxLayout*>(panel->layout()))
            box->insertWidget(0, GroupBox5);
    // The style directions and waves the combos offer; a failed read leaves them empty.
    try {
        OpenServerQuery(QStringLiteral("select * from OrderKuanXiang"), QString(), *KuanXiang);
        OpenServerQuery(QStringLiteral("select * from OrderPoDuan"), QString(), *PoDuan);
    } catch (const std::exception&) {
        // Both sets are closed even if only the second read failed, so the combos are filled
        // together or not at all.
        KuanXiang->close();
        PoDuan->close();
    }
}

TProductDSel::~TProductDSel() = default;

// Compared on every call, so the caller can set SelectMode after construction, but should do so
// before showing the dialog, as doShow opens the pending set by it.
bool TProductDSel::fairMode() const { return SelectMode == kFairMode; }

void TProductDSel::doShow()
{
    ResultText.clear();
    // Refilling at each showing also drops the style and wave chosen the last time.
    fillCombo(cbKuanXiang, KuanXiang, "KXDM", "KXMC");
    fillCombo(cbPoDuan, PoDuan, "PDDM", "PDMC");
    // Top 0 brings the table's columns without any rows: an empty set that addPending can append
    // to and SaveADODataSet can write back.
    if (fairMode())
        OpenServerQuery(QStringLiteral("select Top 0 * from dbo.OrderClassGLSP"), QString(), *PendingFairProducts);
    TPickerForm::doShow();
}

void TProductDSel::FillTree() { fillPropertyTree(Properties); }

// The two-list view is not offered where the fair's products are chosen: it keeps no pending rows.
void TProductDSel::applyMode(bool property)
{
    TPickerForm::applyMode(property);
    TwoLists->reset(!fairMode() && !property);
    // twoListsClick may have hidden the panel, so a change of mode has to bring it back.
    listPanel->show();
    if (property)
        setTicksVisible(false);
}

// In and out of the two-list view the candidates come from the property conditions alone.
void TProductDSel::twoListsClick()
{
    const bool on = TwoLists->switched();
    listPanel->setVisible(!on);
    setTicksVisible(!on && AllowMulti);
    // TextCondition is left out on purpose of the view: a prefix typed earlier no longer narrows
    // the candidates.
    FilterText = groupConditions();
    // With no property condition an empty query is passed instead of the bare base query, which
    // would ask for all products it admits.
    runListQuery(FilterText.trimmed().isEmpty() ? ListQuery{} : ListQuery{BaseQuery + FilterText, false});
}

void TProductDSel::beforeConfirm()
{
    if (TwoLists->isOn())
        TwoLists->takeChosen();
}

// Equal counts in the two-list view say nothing about the candidates left out, so the answer must
// not become the list's conditions there.
bool TProductDSel::allChosen(int ticked, int rows) const { return ticked == rows && !TwoLists->isOn(); }

// Every answer's text is its caption: the description, "全部" or the ticked codes.
void TProductDSel::pickerClosed() { ResultText = ResultCaption; }

// The text ends inside the WHERE clause. ExtraCondition and all that is appended later must
// therefore be empty or begin with "and".
QString TProductDSel::baseQuery()
{
    return QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,")
           + QStringLiteral("SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList where "
                            "stop<>1 ")
           + ExtraCondition;
}

// Pending rows belong to the ticks of the list being replaced. Kept, they would be saved for
// products that the new list no longer shows as ticked.
void TProductDSel::forgetPending()
{
    if (fairMode() && PendingFairProducts->isActive())
        PendingFairProducts->cancelChanges();
}

QString TProductDSel::currentCondition() const { return groupConditions() + TextCondition; }

// Keeps the typed condition together with the tree's, unlike propertyQuery, which uses the
// property conditions alone.
TPickerForm::ListQuery TProductDSel::treeQuery()
{
    forgetPending();
    FilterText = currentCondition();
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TProductDSel::searchQuery()
{
    forgetPending();
    // An empty box matches every product.
    const QString text =
        TextCondition.isEmpty() ? searchCondition(RadioButton2->isChecked()) + QStringLiteral("%'") : TextCondition;
    FilterText = groupConditions() + text;
    if (FilterText.trimmed().size() <= 7)
        return {};
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TProductDSel::propertyQuery()
{
    forgetPending();
    FilterText = groupConditions();
    return {BaseQuery + FilterText, false};
}

// The result stops inside an open SQL literal. The user of it must add the pattern and the closing
// quote, as searchQuery does with "%'" to get "  and  ProductID like '%'".
QString TProductDSel::searchCondition(bool byName) const
{
    return byName ? QStringLiteral("  and  ProductName like '") : QStringLiteral("  and  ProductID like '");
}

// Keeps at most one pending row per product: ticking a known product adds nothing, and unticking
// an unknown one removes nothing. Temp must stand on the row whose tick changed.
void TProductDSel::tickChanged(bool ticked)
{
    if (!fairMode() || !PendingFairProducts->isActive())
        return;
    const QString product = Temp->fieldByName(u"ProductID").asString().trimmed();
    const bool known = PendingFairProducts->locate(QStringLiteral("ProductID"), product);
    if (!ticked) {
        if (known)
            PendingFairProducts->deleteRecord();
        return;
    }
    if (!known)
        addPending();
}

// Copies the current row of Temp and does not look for duplicates. The callers see to that,
// tickChanged by locating the product and saveFairProducts by emptying the set first.
void TProductDSel::addPending()
{
    PendingFairProducts->append();
    PendingFairProducts->fieldByName(u"DLDM").setString(Temp->fieldByName(u"SpProperty1").asString().trimmed());
    PendingFairProducts->fieldByName(u"ProductID").setString(Temp->fieldByName(u"ProductID").asString().trimmed());
    PendingFairProducts->fieldByName(u"LBDM").setString(FairCode.trimmed());
    PendingFairProducts->post();
}

bool TProductDSel::saveFairProducts()
{
    // In property mode every listed product is chosen.
    if (propertyMode()) {
        // Rows from an earlier OK whose save failed may still be pending; without this they would
        // be appended a second time.
        PendingFairProducts->cancelChanges();
        for (Temp->first(); !Temp->eof(); Temp->next())
            addPending();
    }
    if (PendingFairProducts->recordCount() == 0) {
        kv::messageDlg(QStringLiteral("请选择商品..."), kv::MessageKind::Error);
        return false;
    }
    const QString style = bracketCode(cbKuanXiang);
    const QString wave = bracketCode(cbPoDuan);
    // Each code is written only if chosen, so a combo left empty does not touch its field.
    if (!style.isEmpty() || !wave.isEmpty())
        for (PendingFairProducts->first(); !PendingFairProducts->eof(); PendingFairProducts->next()) {
            PendingFairProducts->edit();
            if (!style.isEmpty())
                PendingFairProducts->fieldByName(u"KXDM").setString(style);
            if (!wave.isEmpty())
                PendingFairProducts->fieldByName(u"PDDM").setString(wave);
            PendingFairProducts->post();
        }
    // The codes are copied out before the save, so the colour inserts do not depend on what the
    // save leaves in the set.
    QStringList products;
    for (PendingFairProducts->first(); !PendingFairProducts->eof(); PendingFairProducts->next())
        products << PendingFairProducts->fieldByName(u"ProductID").asString().trimmed();
    bool saved = false;
    try {
        saved = SaveADODataSet(*PendingFairProducts);
    } catch (const std::exception&) {
        // An exception and a false result end alike: a message, and the dialog stays open for
        // another try.
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("数据保存发生异常，请重新保存..."), kv::MessageKind::Error);
        return false;
    }
    // One statement per product copies its colours from SPGuige1 under the fair's code. A product
    // without colours there inserts nothing.
    for (const QString& product : products)
        CallUpDateTableSTR(
            QStringLiteral("INSERT INTO dbo.orderClassGLGG1( LBDM,ProductID,GGDM ) SELECT %1 as LBDM "
                           ",dbo.SPGuige1.SPDM AS ProductID,dbo.SPGuige1.GGDM AS GGDM  FROM dbo.SPGuige1 "
                           "WHERE SPDM=%2 ")
                .arg(quotedSql(FairCode.trimmed()), quotedSql(product)),
            QStringLiteral("0"));
    return true;
}

// True means OK has been dealt with here, even when the save was refused or failed; only the modal
// result tells success. Outside fair mode false leaves the answer to TPickerForm.
bool TProductDSel::confirmOwn(bool all, const QString& caption)
{
    Q_UNUSED(all);
    Q_UNUSED(caption);
    if (!fairMode())
        return false;
    try {
        if (saveFairProducts())
            setModalResult(kv::mrOk);
    } catch (const std::exception&) {
        // OK is abandoned; the dialog stays.
    }
    return true;
}

// Every listed row ticked: the list's conditions, as a subquery unless a code prefix alone limits it.
void TProductDSel::allRowsResult(const QString& caption)
{
    ResultCaption = caption;
    const bool tree = !groupConditions().trimmed().isEmpty();
    if (tree || RadioButton2->isChecked()) {
        // mid(4) cuts the leading "and" and one blank, as WHERE already stands before it: "and
        // ProductName like 'A%'" becomes " ProductName like 'A%'". The subquery is needed because
        // names and properties are columns of SpList, which the query receiving the answer may not
        // have.
        if (caption != u"全部")
            ResultCondition = QStringLiteral(" AND ProductID IN (SELECT ProductID FROM SpList WHERE  ")
                              + currentCondition().trimmed().mid(4) + QLatin1Char(')');
        return;
    }
    if (searchText().isEmpty()) {
        ResultCaption = QStringLiteral("全部");
        return;
    }
    // A code prefix tests ProductID itself, so it can be used without the subquery.
    ResultCondition = TextCondition;
}

void TProductDSel::propertyResult(const QString& caption)
{
    ResultCaption = caption;
    const QString condition = groupConditions().trimmed();
    // With no property chosen the condition is empty: the answer is everything and no
    // ResultCondition is set.
    if (condition.size() < 9) {
        ResultCaption = QStringLiteral("全部");
        return;
    }
    ResultCondition =
        QStringLiteral(" AND ProductID IN (SELECT ProductID FROM SpList WHERE  ") + condition.mid(4) + QLatin1Char(')');
}

// The style direction and wave are chosen, never typed; Backspace clears the choice.
bool TProductDSel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == cbKuanXiang || watched == cbPoDuan) && event->type() == QEvent::KeyPress) {
        auto* combo = static_cast<QComboBox*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Tested before the text check below, because Backspace carries text of its own and would
        // be swallowed there without clearing the choice.
        if (key == Qt::Key_Backspace) {
            combo->setCurrentIndex(-1);
            return true;
        }
        // Keys that produce text are swallowed so they cannot pick an item. Arrow keys have no
        // text and still move through the list.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty() && key != Qt::Key_Return && key != Qt::Key_Enter)
            return true;
    }
    return TPickerForm::eventFilter(watched, event);
}
