/*
 * Extends the generic code list form into the editor of channels, which have a parent channel, an
 * area, a class and contact details. The constructor loads three lookup tables, adds the extra
 * editors below the inherited ones and replaces the simple find with five conditions. Editors are
 * bound to CDS_Main, so the choosers change a channel by writing its fields there. The parent
 * chooser leaves out the channel being edited and its descendants, which keeps the channels a
 * tree.
 */
#include "RouteUnit.h"

#include <memory>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DockPanel.h"

#include "ChoiseAreaUnit.h"

namespace {

TCodeListParams channelList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("Route");
    p.caption = QStringLiteral("渠道维护");
    p.entryCaption = QStringLiteral("渠道");
    p.codeLabel = QStringLiteral("渠道代码");
    p.nameLabel = QStringLiteral("渠道名称");
    p.table = QStringLiteral("Route");
    p.codeField = QStringLiteral("QDDM");
    p.nameField = QStringLiteral("QDMC");
    // Takes all columns, as the editors added by the constructor bind to more than the code and
    // the name.
    p.listSql = QStringLiteral("Select * from Route ");
    p.orderSql = QStringLiteral("order by QDDM ");
    p.mainName = QStringLiteral("CDS_Main");
    // Differs from Route, the name the constructor gives its own lookup set.
    p.lookupName = QStringLiteral("Route1");
    p.rightsCode = QStringLiteral("103-001");
    p.entityWord = QStringLiteral("渠道");
    p.deleteConfirm = QStringLiteral("当前渠道信息将被删除，请确认是否继续");
    p.saveRefused = QStringLiteral("主表数据保存失败！");
    p.loadFailureText = QStringLiteral("Route信息加载错误");
    p.exportFile = QStringLiteral("渠道.xls");
    p.exportTitle = QStringLiteral("渠道");
    p.findChoices = {QStringLiteral("渠道代码"), QStringLiteral("渠道名称")};
    p.rightsAtCreation = true;
    p.cancelReturnsToPrevious = true;
    return p;
}

} // namespace

// The base constructor runs first and has to supply CDS_Main, RzGroupBox1 and the entry layout,
// which the code below uses at once.
TRoute::TRoute() : TCodeListForm(channelList())
{
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    RouteClass = new kv::DataSet(QStringLiteral("RouteClass"), this);
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表加载"));
    LoadCacheTable(*Area, QStringLiteral("Area"), QStringLiteral("Area内存表加载"));
    // Only this result is kept: the class combo gets its list source only after a successful load,
    // but is bound to its field either way.
    const bool classes =
        LoadCacheTable(*RouteClass, QStringLiteral("RouteClass"), QStringLiteral("RouteClass内存表加载"));

    RZB1 = new kv::DBButtonEdit(QStringLiteral("RZB1"), RzGroupBox1);
    RZB1->bind(CDS_Main, QStringLiteral("SJQD"));
    RZB2 = new kv::DBButtonEdit(QStringLiteral("RZB2"), RzGroupBox1);
    RZB2->bind(CDS_Main, QStringLiteral("QYDM"));
    cxDBLookupC1 = new kv::DBLookupCombo(QStringLiteral("cxDBLookupC1"), RzGroupBox1);
    if (classes)
        cxDBLookupC1->setListSource(RouteClass, QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    cxDBLookupC1->bind(CDS_Main, QStringLiteral("LBDM"));
    const struct {
        QWidget* editor;
        const char* label;
    } fixed[] = {{RZB1, "上级渠道"}, {RZB2, "区  域"}, {cxDBLookupC1, "渠道类别"}};
    // Continues below the rows the base form has made. If it starts at 2, the three choosers take
    // rows 2 to 4 and the six contact editors rows 5 to 10.
    int row = entryRowCount();
    for (const auto& f : fixed) {
        entryLayout()->addWidget(new QLabel(QString::fromUtf8(f.label), RzGroupBox1), row, 0);
        entryLayout()->addWidget(f.editor, row++, 1);
        moveFocusOnEnter(f.editor);
    }
    const struct {
        const char* name;
        const char* field;
        const char* label;
        const char* allowed; // the characters the editor accepts, empty for any
    } contacts[] = {
        {"RZ3", "QDLXR", "联系人", ""},     {"RZ4", "LXRDH", "联系电话", "[0-9-]*"},
        {"RZ5", "LXRGSDZ", "联系地址", ""}, {"RZ6", "LXRSJ", "手  机", "[0-9]*"},
        {"RZ7", "Email", "E-mail", ""},     {"RZ8", "Remark", "备  注", ""},
    };
    for (const auto& c : contacts) {
        auto* edit = new kv::DBEdit(QLatin1String(c.name), RzGroupBox1);
        edit->bind(CDS_Main, QLatin1String(c.field));
        // An empty pattern means no validator. The others must match the whole text, and their
        // star also accepts an empty field, so the phone numbers stay optional.
        if (*c.allowed)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(c.allowed)), edit));
        entryLayout()->addWidget(new QLabel(QString::fromUtf8(c.label), RzGroupBox1), row, 0);
        entryLayout()->addWidget(edit, row++, 1);
        moveFocusOnEnter(edit);
    }
    moveFocusOnEnter(RZ2);
    buildFindPanel();
    kv::connect(RZB1, &kv::DBButtonEdit::buttonClicked, this, &TRoute::RZB1ButtonClick);
    kv::connect(RZB2, &kv::DBButtonEdit::buttonClicked, this, &TRoute::RZB2ButtonClick);
}

// Hides the inherited find editors and puts the five conditions in their place. It needs the three
// lookup tables, so the constructor calls it after loading them.
void TRoute::buildFindPanel()
{
    cxComboBox1->hide();
    cxTextEdit1->hide();
    auto* findPanel = new QWidget(dxDockPanel2->content());
    auto* find = new QGridLayout(findPanel);
    // Makes a combo from a cached table. The code is what findCondition later reads as the item's
    // data, while the caption column supplies the name.
    const auto lookup = [findPanel](kv::DataSet& table, const char* name, const char* code, const char* caption) {
        QComboBox* box = CachedCodeChoice(table, code, caption, findPanel);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    LookupRoute = lookup(*Route, "LookupRoute", "QDDM", "QDMC");
    LookupArea = lookup(*Area, "LookupArea", "QYDM", "QYMC");
    LookupClass = lookup(*RouteClass, "LookupClass", "LBDM", "LBMC");
    Edit1 = new QLineEdit(findPanel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(findPanel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    CheckBox1 = AddFindRow(*find, 0, "CheckBox1", "上级渠道", LookupRoute);
    CheckBox2 = AddFindRow(*find, 1, "CheckBox2", "区域", LookupArea);
    CheckBox3 = AddFindRow(*find, 2, "CheckBox3", "渠道类别", LookupClass);
    CheckBox4 = AddFindRow(*find, 3, "CheckBox4", "渠道代码", Edit1);
    CheckBox5 = AddFindRow(*find, 4, "CheckBox5", "渠道名称", Edit2);
    // The cast relies on the panel's content having a box layout. The conditions go just above
    // RzBitBtn1; were that button not in the layout, indexOf would give -1 and the panel would be
    // added at the end.
    auto* panelLayout = static_cast<QBoxLayout*>(dxDockPanel2->content()->layout());
    panelLayout->insertWidget(panelLayout->indexOf(RzBitBtn1), findPanel, 1);
    RzBitBtn2 = new QPushButton(QStringLiteral("取消"), dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    panelLayout->addWidget(RzBitBtn2);
    // Only hides the panel, so ticks and texts are still there when it is shown again.
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { dxDockPanel2->hidePanel(); });
}

// Every ticked condition applies; none ticked leaves the list as it is.
bool TRoute::findCondition(QString& where)
{
    // Collects one LIKE per ticked box and joins them with and, so a channel has to meet them all.
    // Ticking CheckBox4 with the text 01 searches QDDM for %01%, which finds 01 and also 101. A
    // ticked box with blank text gives %%, which matches any value that is not null.
    QStringList conditions;
    const auto contains = [&](QCheckBox* box, const char* column, const QString& text) {
        if (box->isChecked())
            conditions << QString::fromLatin1(column) + QStringLiteral("  LIKE ")
                              + quotedSql(QLatin1Char('%') + text.trimmed() + QLatin1Char('%'));
    };
    // The three combos supply the code of the chosen item and not its caption; with no item chosen
    // the text is empty.
    contains(CheckBox1, "SJQD", LookupRoute->currentData().toString());
    contains(CheckBox2, "QYDM", LookupArea->currentData().toString());
    contains(CheckBox3, "LBDM", LookupClass->currentData().toString());
    contains(CheckBox4, "QDDM", Edit1->text());
    contains(CheckBox5, "QDMC", Edit2->text());
    // Returns before where is assigned, so the caller must use where only when the result is true.
    if (conditions.isEmpty())
        return false;
    where = QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")) + QLatin1Char(' ');
    return true;
}

// Requires a parent for each channel; a value of blanks counts as missing.
void TRoute::checkFields()
{
    if (CDS_Main->fieldByName(u"SJQD").asString().trimmed().isEmpty())
        refuseSave(QStringLiteral("请选择上级渠道！"), RZB1);
}

// Finds the whole subtree below a channel by repeated passes over the code and parent pairs. With
// 02 under 01 and 03 under 02, listed as 03, 02, a start at 01 adds 02 in the first pass and 03 in
// the second; the third adds nothing and ends the search. An empty code gives an empty set.
QSet<QString> TRoute::channelAndDescendants(const QString& code)
{
    QSet<QString> found;
    if (code.isEmpty())
        return found;
    found.insert(code);
    // The pairs are copied once because the passes below read them repeatedly. Codes are trimmed
    // so that padding cannot break a match. Reading moves the cursor of LookupSet and leaves it at
    // the end.
    QList<QPair<QString, QString>> parents; // code, parent
    for (LookupSet->first(); !LookupSet->eof(); LookupSet->next())
        parents.append({LookupSet->fieldByName(u"QDDM").asString().trimmed(),
                        LookupSet->fieldByName(u"SJQD").asString().trimmed()});
    // A pass adds only codes not yet found, so the loop ends even if the stored parents form a
    // ring.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [child, parent] : parents)
            if (found.contains(parent) && !found.contains(child)) {
                found.insert(child);
                grown = true;
            }
    }
    return found;
}

// The single-choice chooser over the query's rows (the codes in left are not offered); OK sets the
// field to the chosen code, or empties it when none is chosen.
void TRoute::chooseCode(const QString& caption, const QString& sql, const QString& field, const QSet<QString>& left,
                        bool withErrorText)
{
    // The choice is received here first and reaches the field only when chooseOne returns true;
    // otherwise the field keeps its value.
    QString code;
    if (TChoiseArea::chooseOne(caption, sql, CDS_Main->fieldByName(field).asString(), code, {}, left, withErrorText))
        CDS_Main->fieldByName(field).setString(code);
}

// Picks the parent channel. When editing, the channel's own subtree is withheld; when inserting,
// the empty code gives an empty set and every channel is offered, as a new one has no descendants
// yet.
void TRoute::RZB1ButtonClick()
{
    // The choice is written into the current row, which must be open for edit or insert; in
    // another state the click does nothing.
    if (CDS_Main->state() != kv::DataSetState::Edit && CDS_Main->state() != kv::DataSetState::Insert)
        return;
    // A channel cannot become its own ancestor.
    chooseCode(QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM "),
               QStringLiteral("SJQD"),
               channelAndDescendants(CDS_Main->state() == kv::DataSetState::Edit
                                         ? CDS_Main->fieldByName(u"QDDM").asString().trimmed()
                                         : QString()),
               true);
}

void TRoute::RZB2ButtonClick()
{
    if (CDS_Main->state() != kv::DataSetState::Edit && CDS_Main->state() != kv::DataSetState::Insert)
        return;
    // Areas need no exclusions, so the set of withheld codes is empty.
    chooseCode(QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "),
               QStringLiteral("QYDM"), {}, false);
}

KV_REGISTER_CLASS(TRoute)
