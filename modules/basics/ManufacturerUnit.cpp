/*
 * Extends the generic code-and-name list form into the supplier editor, with channel, area, class,
 * price column, discount and contact data. Four cached tables turn the codes stored in a supplier
 * row into names, and three of them also fill the choices of a separate find panel. Edits go
 * through editors bound to CDS_Main, and a search refills that same data set, so the list, the
 * entry fields and the find result share one current row. Checks happen at two moments: the
 * discount's range when its editor loses the focus, missing values in checkFields.
 */
#include "ManufacturerUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "ChoiseAreaUnit.h"

namespace {

TCodeListParams supplierList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("Manufacturer");
    p.caption = QStringLiteral("厂商维护");
    p.entryCaption = QStringLiteral("厂商");
    p.codeLabel = QStringLiteral("厂商代码");
    p.nameLabel = QStringLiteral("厂商名称");
    p.table = QStringLiteral("SupplierList");
    p.codeField = QStringLiteral("SupplierID");
    p.nameField = QStringLiteral("SupplierName");
    p.listSql = QStringLiteral("Select * from SupplierList ");
    p.orderSql = QStringLiteral("order by SupplierID ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("SupplierList");
    p.rightsCode = QStringLiteral("104-002");
    p.saveMessages = {QStringLiteral("请输入厂商代码！"), QStringLiteral("请输入厂商名称！"),
                      QStringLiteral("厂商代号重复,请重新输入！"), QStringLiteral("厂商名称重复,请重新输入！")};
    p.deleteConfirm = QStringLiteral("当前厂商信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("SupplierList信息加载错误");
    p.exportFile = QStringLiteral("厂商.xls");
    p.exportTitle = QStringLiteral("厂商");
    // These fill the base form's own find choice, which the constructor hides in favour of a panel
    // with its own conditions.
    p.findChoices = {QStringLiteral("厂商代码"), QStringLiteral("厂商名称")};
    p.saveRefusedDialogs = {QStringLiteral("主表数据保存失败！"), QStringLiteral("远程数据连接错误！")};
    p.deleteRefusedFollowUp = QStringLiteral("远程数据连接错误！");
    p.rightsAtCreation = true;
    p.cancelReturnsToPrevious = true;
    return p;
}

} // namespace

// The order matters: the cached tables are loaded first, then the lookup fields are defined on
// them, then editors, columns and find choices are built on both. The signals are connected last,
// when every widget they name exists.
TManufacturer::TManufacturer() : TCodeListForm(supplierList())
{
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    SupplierClass = new kv::DataSet(QStringLiteral("SupplierClass"), this);
    PriceList = new kv::DataSet(QStringLiteral("PriceList"), this);
    // The answers are not used: a table that cannot be loaded leaves a line in the log, and
    // construction of the form goes on.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表加载"));
    LoadCacheTable(*Area, QStringLiteral("Area"), QStringLiteral("Area内存表加载"));
    LoadCacheTable(*SupplierClass, QStringLiteral("SupplierClass"), QStringLiteral("SupplierClass内存表加载"));
    LoadCacheTable(*PriceList, QStringLiteral("PriceList"), QStringLiteral("PriceList内存表加载"));
    // Each call names the new field, the lookup table, the key in the supplier row, the matching
    // key in that table and the field to show. QDMC is thus the QDMC of the Route row whose QDDM
    // equals the supplier's QDDM. It follows the code and is not stored by this form.
    CDS_Main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 50, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    CDS_Main->addLookupField(QStringLiteral("QYMC"), kv::FieldType::String, 50, Area, QStringLiteral("QYDM"),
                             QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    CDS_Main->addLookupField(QStringLiteral("LBMC"), kv::FieldType::String, 50, SupplierClass, QStringLiteral("LBDM"),
                             QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    // Here the two keys have different names: the supplier's JGXZ holds a PriceName, and the
    // Caption of that PriceList row is shown.
    CDS_Main->addLookupField(QStringLiteral("JGMC"), kv::FieldType::String, 50, PriceList, QStringLiteral("JGXZ"),
                             QStringLiteral("PriceName"), QStringLiteral("Caption"));

    QGridLayout* entry = entryLayout();
    int row = entryRowCount();
    // Puts a label and its editor on the current row and then advances row, which it captures by
    // reference. The calls therefore set the order on screen, and anything placed after them
    // starts on the next free row.
    const auto add = [&](const char* label, QWidget* editor) {
        auto* text = new QLabel(QString::fromUtf8(label), RzGroupBox1);
        entry->addWidget(text, row, 0);
        entry->addWidget(editor, row++, 1);
        moveFocusOnEnter(editor);
    };
    moveFocusOnEnter(RZ2);
    RZB1 = new kv::DBButtonEdit(QStringLiteral("RZB1"), RzGroupBox1);
    // Bound to the looked-up name, not to the code. The code QDDM changes through the button, in
    // choose, and the name shown here follows. RZB2 works the same way with QYMC and QYDM.
    RZB1->bind(CDS_Main, QStringLiteral("QDMC"));
    add("渠  道", RZB1);
    RZB2 = new kv::DBButtonEdit(QStringLiteral("RZB2"), RzGroupBox1);
    RZB2->bind(CDS_Main, QStringLiteral("QYMC"));
    add("区  域", RZB2);
    cxDBLookupC1 = new kv::DBLookupCombo(QStringLiteral("cxDBLookupC1"), RzGroupBox1);
    cxDBLookupC1->setListSource(SupplierClass, QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    // Unlike the two button editors, this combo is bound to the code itself: the list shows LBMC
    // and the record receives LBDM.
    cxDBLookupC1->bind(CDS_Main, QStringLiteral("LBDM"));
    add("厂商类别", cxDBLookupC1);
    cxDBLookupC2 = new kv::DBLookupCombo(QStringLiteral("cxDBLookupC2"), RzGroupBox1);
    cxDBLookupC2->setListSource(PriceList, QStringLiteral("PriceName"), QStringLiteral("Caption"));
    cxDBLookupC2->bind(CDS_Main, QStringLiteral("JGXZ"));
    add("价格选择", cxDBLookupC2);
    RZ3 = new kv::DBNumberEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("ZK"));
    // Lets eventFilter see the editor lose the focus, which is what starts the range check in
    // RZ3Exit.
    RZ3->installEventFilter(this);
    add("折  扣", RZ3);
    const std::pair<const char*, const char*> texts[] = {
        {"联系人", "LXR"},       {"电  话", "LXRDH"},     {"手  机", "LXRSJ"},     {"E-mail", "LXREmail"},
        {"公司名称", "LXRGSMC"}, {"公司电话", "LXRGSDH"}, {"公司地址", "LXRGSDZ"}, {"公司传真", "LXRGSFax"},
        {"公司网址", "LXRGSWZ"}, {"备  注", "Remark"}};
    // Object names continue after RZ3: the ten entries become RZ4 (联系人) to RZ13 (备  注). Inserting
    // an entry in the middle renames all those after it.
    int editor = 4;
    for (const auto& [label, field] : texts) {
        auto* edit = new kv::DBEdit(QStringLiteral("RZ%1").arg(editor++), RzGroupBox1);
        edit->bind(CDS_Main, QString::fromLatin1(field));
        add(label, edit);
    }
    RZChk1 = new kv::DBCheckBox(QStringLiteral("RZChk1"), QStringLiteral("停用"), RzGroupBox1);
    RZChk1->bind(CDS_Main, QStringLiteral("Spare1"));
    // Placed by hand because the check box carries its own caption and needs no label. It takes
    // the row after the last text editor.
    entry->addWidget(RZChk1, row, 1);
    for (const auto& [field, title] : std::initializer_list<std::pair<const char*, const char*>>{{"QDMC", "渠道名称"},
                                                                                                 {"QYMC", "区域名称"},
                                                                                                 {"LBMC", "类别名称"},
                                                                                                 {"JGMC", "价格名称"},
                                                                                                 {"ZK", "折扣"},
                                                                                                 {"LXR", "联系人"},
                                                                                                 {"LXRDH", "电话"},
                                                                                                 {"Spare1", "停用"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);

    // The find panel: its own conditions in place of the frame's choice.
    for (QWidget* frameFind :
         {static_cast<QWidget*>(cxComboBox1), static_cast<QWidget*>(cxTextEdit1), static_cast<QWidget*>(RzBitBtn1)})
        frameFind->hide();
    auto* findPanel = new QWidget(dxDockPanel2->content());
    auto* find = new QGridLayout(findPanel);
    // The boxes show names but carry the code as item data, which the search reads back through
    // currentData().
    LookupRoute = CachedCodeChoice(*Route, "QDDM", "QDMC", findPanel);
    LookupRoute->setObjectName(QStringLiteral("LookupRoute"));
    LookupArea = CachedCodeChoice(*Area, "QYDM", "QYMC", findPanel);
    LookupArea->setObjectName(QStringLiteral("LookupArea"));
    LookupClass = CachedCodeChoice(*SupplierClass, "LBDM", "LBMC", findPanel);
    LookupClass->setObjectName(QStringLiteral("LookupClass"));
    Edit1 = new QLineEdit(findPanel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(findPanel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    CheckBox1 = AddFindRow(*find, 0, "CheckBox1", "所属渠道", LookupRoute);
    CheckBox2 = AddFindRow(*find, 1, "CheckBox2", "区域", LookupArea);
    CheckBox3 = AddFindRow(*find, 2, "CheckBox3", "类别", LookupClass);
    CheckBox4 = AddFindRow(*find, 3, "CheckBox4", "厂商代码", Edit1);
    CheckBox5 = AddFindRow(*find, 4, "CheckBox5", "厂商名称", Edit2);
    RzBitBtn2 = new QPushButton(QStringLiteral("查找"), findPanel);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("取消"), findPanel);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    find->addWidget(RzBitBtn2, 5, 0);
    find->addWidget(RzBitBtn3, 5, 1);
    // The cast is unchecked, so the dock panel's content must have a box layout. The stretch of 1
    // gives the panel a share of the free space.
    static_cast<QBoxLayout*>(dxDockPanel2->content()->layout())->addWidget(findPanel, 1);

    kv::connect(RZB1, &kv::ButtonEdit::buttonClicked, this, &TManufacturer::RZB1ButtonClick);
    kv::connect(RZB2, &kv::ButtonEdit::buttonClicked, this, &TManufacturer::RZB2ButtonClick);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TManufacturer::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { dxDockPanel2->hidePanel(); });
}

// Looks at the stored codes, not at the names shown, so a channel counts as chosen once QDDM is
// filled. Area and class may stay empty. A discount of 0 passes, since its text is not blank.
void TManufacturer::checkFields()
{
    const auto blank = [this](const char* field) {
        return CDS_Main->fieldByName(field).asString().trimmed().isEmpty();
    };
    if (blank("QDDM"))
        refuseSave(QStringLiteral("请选择渠道！"), RZB1);
    if (blank("JGXZ"))
        refuseSave(QStringLiteral("请输入价格信息！"), cxDBLookupC2);
    if (blank("ZK"))
        refuseSave(QStringLiteral("请输入折扣信息！"), RZ3);
}

// The channel or area from the two-list chooser; the shown name follows the code.
void TManufacturer::choose(const QString& caption, const QString& sql, const char* codeField, const char* nameField)
{
    // The name needs no assignment: QDMC and QYMC are lookup fields keyed by the code written
    // below.
    Q_UNUSED(nameField);
    // The button can be clicked while the record is merely browsed; the chooser opens only when
    // the set can take a new value.
    if (!CDS_Main->isEditing())
        return;
    // Receives the choice. The record is written only when chooseOne answers true, so otherwise
    // the old code stays.
    QString code;
    if (TChoiseArea::chooseOne(caption, sql, CDS_Main->fieldByName(codeField).asString(), code))
        CDS_Main->fieldByName(codeField).setString(code);
}

void TManufacturer::RZB1ButtonClick()
{
    choose(QStringLiteral("渠道选择"), QStringLiteral("Select QDDM,QDMC from Route  order by QDDM  "), "QDDM", "QDMC");
}

void TManufacturer::RZB2ButtonClick()
{
    choose(QStringLiteral("区域选择"), QStringLiteral("Select QYDM,QYMC from Area  order by QYDM "), "QYDM", "QYMC");
}

// Builds one condition per ticked box and joins them with "and", so a supplier must meet all of
// them. The result replaces the rows of CDS_Main, and the list and editors then show the matches.
void TManufacturer::RzBitBtn2Click()
{
    QStringList conditions;
    // The text is trimmed and wrapped in percent signs, so it may occur anywhere in the column: "
    // A1 " becomes %A1%, which finds XA12. A ticked box with empty text gives %%, which matches
    // every value except null.
    const auto contains = [&](const char* column, const QString& text) {
        conditions << QString::fromLatin1(column) + QStringLiteral(" like ")
                          + quotedSql(QLatin1Char('%') + text.trimmed() + QLatin1Char('%'));
    };
    if (CheckBox1->isChecked())
        contains("QDDM", LookupRoute->currentData().toString());
    if (CheckBox2->isChecked())
        contains("QYDM", LookupArea->currentData().toString());
    if (CheckBox3->isChecked())
        contains("LBDM", LookupClass->currentData().toString());
    if (CheckBox4->isChecked())
        contains("SupplierID", Edit1->text());
    if (CheckBox5->isChecked())
        contains("SupplierName", Edit2->text());
    // With nothing ticked there is no where clause to build, so the present list stays and no
    // query is sent.
    if (conditions.isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        // The query loads into the set being edited, so an unfinished edit is dropped first,
        // without asking.
        if (CDS_Main->isEditing())
            CDS_Main->cancel();
        OpenServerQuery(QStringLiteral("Select * from SupplierList where ") + conditions.join(QStringLiteral(" and "))
                            + QStringLiteral(" order by SupplierID"),
                        QString(), *CDS_Main);
    } catch (...) {
        // Clears the wait message before the error travels on; otherwise it would stay up, as the
        // line after the block is skipped.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    // Cancelling and reloading can change both the state and whether there are rows, so buttons
    // and editors are set again from the new situation.
    EnableButtonsByState(*CDS_Main, *ToolBar1);
    SetEditorsReadOnly(*CDS_Main);
}

// A discount outside 0 to 1 keeps the focus in its editor.
void TManufacturer::RZ3Exit()
{
    // Empty text and text that is no number leave without a message; an empty discount is caught
    // by checkFields at saving. Both bounds are allowed: 0, 0.85 and 1 pass, 1.2 brings the
    // warning.
    const QString text = RZ3->text().trimmed();
    bool number = false;
    const double value = text.toDouble(&number);
    if (text.isEmpty() || !number || (value >= 0.0 && value <= 1.0))
        return;
    kv::messageDlg(QStringLiteral("折扣必须在0~1之间！"), kv::MessageKind::Warning);
    // Comes after the dialog, which takes the focus while it is open.
    RZ3->setFocus();
}

// Enter saves (not F2), while no control of the form has the focus.
void TManufacturer::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key and Key_Enter the one on the number pad. Both end here even when
    // nothing is saved, so the base class does not see them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Tests the button's visibility because ApplyButtonRights governs which buttons are shown:
        // Enter must not save for an operator whose save button is hidden.
        if (!btnSave->isHidden())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    // Swallowed here so that the base class gets no chance to act on F2.
    if (event->key() == Qt::Key_F2)
        return;
    TCodeListForm::keyPressEvent(event);
}

// Only watches: the event is handed on to the base class after the check, so RZ3 can still process
// its own loss of focus. Returning true here would withhold the event from the editor.
bool TManufacturer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ3 && event->type() == QEvent::FocusOut)
        kv::guard([this] { RZ3Exit(); });
    return TCodeListForm::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TManufacturer)
