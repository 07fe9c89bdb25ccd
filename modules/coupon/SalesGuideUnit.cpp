/*
 * A modal wizard that fills in a coupon sale on the data sets its opener assigns. The constructor
 * builds every page and records which control belongs to which field; showing the form binds those
 * controls and starts at the first step. A check box on the second page chooses the route: lines
 * picked or scanned for a dealer, or an amount with validity dates and limits followed by a number
 * of blank lines. StepIndex counts positions within the current route, not pages of the stack.
 * Line changes go mostly through a CouponSaleEntry built from the current sets, and finishing only
 * returns mrOk once lines exist.
 */
#include "SalesGuideUnit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "CouponMessages_p.h"
#include "SearchCouponsUnit.h"

// Filled once by the constructor and read by doShow, because the controls exist before they are
// bound to a set. A control missing from these lists stays unbound.
struct TSalesGuideFrm::Private {
    // The data-aware controls, bound to the sets on show: control, field.
    std::vector<std::pair<kv::DBEdit*, QString>> edits;
    // Holds the dealer box RZ12 as well as the dates, since both are read-only boxes with a
    // button.
    std::vector<std::pair<kv::DBButtonEdit*, QString>> dates;
    std::vector<std::pair<kv::DBCheckBox*, QString>> boxes;
    std::vector<std::pair<kv::DataGrid*, int>> grids; // 0 lines, 1 dealer limits, 2 product limits
    // Kept apart from the list so eventFilter can tell these two boxes from others and apply a
    // different character rule to each.
    kv::DBEdit* phone = nullptr;
    kv::DBEdit* amount = nullptr;
};

namespace {

// Creates the box, gives it a form row and queues it for binding. The label goes through UTF-8
// because it is Chinese, while control and field names are plain Latin-1.
kv::DBEdit* addGuideEdit(TSalesGuideFrm* owner, QWidget* page, QFormLayout* form, const char* name, const char* field,
                         const char* label, std::vector<std::pair<kv::DBEdit*, QString>>& edits)
{
    auto* e = new kv::DBEdit(QString::fromLatin1(name), page);
    form->addRow(QString::fromUtf8(label), e);
    edits.emplace_back(e, QString::fromLatin1(field));
    Q_UNUSED(owner);
    return e;
}

kv::DBButtonEdit* addDate(QWidget* page, QFormLayout* form, const char* name, const char* field, const char* label,
                          std::vector<std::pair<kv::DBButtonEdit*, QString>>& dates)
{
    auto* e = new kv::DBButtonEdit(QString::fromLatin1(name), page);
    // Typing is shut off, so a value enters only through the button's handler, which writes the
    // MainSet field rather than the box.
    e->setReadOnly(true);
    form->addRow(QString::fromUtf8(label), e);
    dates.emplace_back(e, QString::fromLatin1(field));
    return e;
}

QPushButton* addGuideButton(QWidget* page, QBoxLayout* row, const char* name, const char* caption)
{
    QPushButton* b = kv::createButton(page, name, QString::fromUtf8(caption));
    row->addWidget(b);
    return b;
}

kv::DataGrid* lineGrid(QWidget* page, const char* name)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), page);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->addColumn(QStringLiteral("MXBH"), QStringLiteral("序号"), 60);
    grid->addColumn(QStringLiteral("CouponsID"), QStringLiteral("礼券编号"), 110);
    grid->addColumn(QStringLiteral("JE"), QStringLiteral("金额"), 80);
    grid->addColumn(QStringLiteral("EndDate"), QStringLiteral("有效期结束"), 100);
    return grid;
}

} // namespace

TSalesGuideFrm::TSalesGuideFrm() : d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("SalesGuideFrm"));
    setCaption(QStringLiteral("销售单导航"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("提货券销售单向导"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(heading);
    cxPageControl1 = new QStackedWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    layout->addWidget(cxPageControl1, 1);
    const auto page = [this](QWidget** sheet, const char* name) {
        *sheet = new QWidget(cxPageControl1);
        (*sheet)->setObjectName(QString::fromLatin1(name));
        cxPageControl1->addWidget(*sheet);
    };
    page(&cxTabSheet1, "cxTabSheet1");
    page(&cxTabSheet2, "cxTabSheet2");
    page(&cxTabSheet3, "cxTabSheet3");
    page(&cxTabSheet4, "cxTabSheet4");
    page(&cxTabSheet5, "cxTabSheet5");

    // Page 1: the document and the dealer.
    auto* first = new QFormLayout(cxTabSheet1);
    addGuideEdit(this, cxTabSheet1, first, "Rz13", "DJMC", "单据名称", d->edits);
    kv::DBButtonEdit* date = addDate(cxTabSheet1, first, "Rz2", "DJRQ", "单据日期", d->dates);
    // Not a date: the helper is reused for its read-only box with a button. It starts out on CKMC,
    // the field shown while the box lacks focus.
    RZ12 = addDate(cxTabSheet1, first, "RZ12", "CKMC", "经销商", d->dates);
    RZ12->installEventFilter(this);
    addGuideEdit(this, cxTabSheet1, first, "RzDBEdit5", "BillNo", "小票号", d->edits);
    d->amount = addGuideEdit(this, cxTabSheet1, first, "RzDBEdit6", "Amount", "小票金额", d->edits);
    d->amount->installEventFilter(this);

    // Page 2: the guest and the mode.
    auto* second = new QFormLayout(cxTabSheet2);
    addGuideEdit(this, cxTabSheet2, second, "RzDBEdit1", "GuestName", "姓名", d->edits);
    d->phone = addGuideEdit(this, cxTabSheet2, second, "RzDBEdit2", "GuestPhone", "手机号", d->edits);
    d->phone->installEventFilter(this);
    addGuideEdit(this, cxTabSheet2, second, "RzDBEdit3", "GuestAddress", "联系地址", d->edits);
    addGuideEdit(this, cxTabSheet2, second, "RZ34", "GuestRemark", "客户备注", d->edits);
    ChkPrint = new kv::DBCheckBox(QStringLiteral("ChkPrint"), QStringLiteral("是否打印礼券"), cxTabSheet2);
    ChkPass = new kv::DBCheckBox(QStringLiteral("ChkPass"), QStringLiteral("是否忽略密码"), cxTabSheet2);
    second->addRow(ChkPrint, ChkPass);
    d->boxes = {{ChkPrint, QStringLiteral("JEPrintIF")}, {ChkPass, QStringLiteral("Ignored")}};

    // Page 3: amount, validity and limits of an amount-printing sale.
    auto* third = new QVBoxLayout(cxTabSheet3);
    auto* amountForm = new QFormLayout;
    third->addLayout(amountForm);
    addGuideEdit(this, cxTabSheet3, amountForm, "RzDBEdit7", "JE", "金额*", d->edits);
    kv::DBButtonEdit* begin = addDate(cxTabSheet3, amountForm, "RB3", "BeginData", "有效期*", d->dates);
    kv::DBButtonEdit* end = addDate(cxTabSheet3, amountForm, "RB2", "EndData", "至*", d->dates);
    // The panel receives callables instead of the sets themselves, so each call reads the pointers
    // this form holds at that moment. A null MainSet counts as not editing.
    const CouponLimitPanel limits = BuildCouponLimitPanel(
        cxTabSheet3, false, [this] { return entry(); }, [this] { return MainSet && MainSet->isEditing(); });
    third->addWidget(limits.Panel3, 1);
    d->grids.emplace_back(limits.RzDBGrid1, 1);
    d->grids.emplace_back(limits.RzDBGrid2, 2);

    // Pages 4 and 5: the lines of each mode.
    const auto linePage = [this](QWidget* sheet, const char* grid, const char* allName, const char* oneName) {
        auto* v = new QVBoxLayout(sheet);
        auto* tabs = new QTabWidget(sheet);
        v->addWidget(tabs);
        kv::DataGrid* lines = lineGrid(sheet, grid);
        // Both line pages register with index 0 and so show the same DeltaSet; the two modes do
        // not keep separate lines.
        d->grids.emplace_back(lines, 0);
        v->addWidget(lines, 1);
        auto* row = new QHBoxLayout;
        v->addLayout(row);
        QPushButton* all = addGuideButton(sheet, row, allName, "删除所有明细");
        QPushButton* one = addGuideButton(sheet, row, oneName, "删除单条明细");
        kv::connect(all, &QPushButton::clicked, this, [this] {
            // Tested before the question is put, so nobody is asked to confirm a deletion that
            // cannot happen.
            if (!MainSet->isEditing() || !entry().hasLines())
                return;
            if (kv::messageBox(QStringLiteral("确定删除所有明细数据？"), QStringLiteral("提示"),
                               kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                != kv::mrNo)
                entry().deleteAllLines();
        });
        // Deletes one record straight from DeltaSet without a question, unlike the button for all
        // lines. The hasLines test keeps it off an empty set.
        kv::connect(one, &QPushButton::clicked, this, [this] {
            if (MainSet->isEditing() && entry().hasLines())
                DeltaSet->deleteRecord();
        });
        return tabs;
    };
    QTabWidget* direct = linePage(cxTabSheet4, "cxGrid1", "RzBitBtn5", "RzBitBtn7");
    auto* picked = new QWidget(direct);
    direct->addTab(picked, QStringLiteral("明细输入"));
    auto* pickedRow = new QHBoxLayout(picked);
    QPushButton* choose = addGuideButton(picked, pickedRow, "RzBitBtn3", "礼券选择");
    pickedRow->addStretch();
    auto* scanned = new QWidget(direct);
    direct->addTab(scanned, QStringLiteral("条码录入"));
    edttm = new QLineEdit(scanned);
    edttm->setObjectName(QStringLiteral("edttm"));
    (new QHBoxLayout(scanned))->addWidget(edttm);
    // textEdited is emitted for user edits and not for setText, so writing the upper-case text
    // back does not call this handler again.
    kv::connect(edttm, &QLineEdit::textEdited, edttm, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    QTabWidget* counted = linePage(cxTabSheet5, "cxGrid2", "RzBitBtn11", "RzBitBtn12");
    auto* count = new QWidget(counted);
    counted->addTab(count, QStringLiteral("明细输入"));
    auto* countRow = new QHBoxLayout(count);
    auto* countBox = new QGroupBox(QStringLiteral("请输入张数"), count);
    auto* countBoxRow = new QHBoxLayout(countBox);
    edtsl2 = new QLineEdit(QStringLiteral("1"), countBox);
    edtsl2->setObjectName(QStringLiteral("edtsl2"));
    countBoxRow->addWidget(edtsl2);
    QPushButton* blank = addGuideButton(countBox, countBoxRow, "RzBitBtn6", "确定");
    countRow->addWidget(countBox);
    countRow->addStretch();

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    btnPrior = addGuideButton(this, buttons, "btnPrior", "上一步");
    btnNext = addGuideButton(this, buttons, "btnNext", "下一步");
    btnSave = addGuideButton(this, buttons, "btnSave", "完成");
    btnCancel = addGuideButton(this, buttons, "btnCancel", "放弃");
    kv::connect(btnPrior, &QPushButton::clicked, this, [this] { btnPriorClick(); });
    kv::connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    kv::connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    // Uses clicked, which setChecked does not emit. A check state set by code therefore does not
    // run ChkPrintClick and wipe the lines.
    kv::connect(ChkPrint, &QCheckBox::clicked, this, [this] { ChkPrintClick(); });
    kv::connect(choose, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    kv::connect(blank, &QPushButton::clicked, this, [this] { RzBitBtn6Click(); });
    // The field name is captured as a bare pointer. That holds because the callers pass string
    // literals, which live as long as the program; a pointer to a temporary string would dangle by
    // the time of the click.
    const auto dateButton = [this](kv::DBButtonEdit* edit, const char16_t* field) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, field] {
            if (!MainSet->isEditing())
                return;
            TSelectDateCon picker;
            // The picker opens on the server's date, not on the value already in the field. The
            // chosen day is stored with the time at midnight.
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                MainSet->fieldByName(field).setDateTime(
                    QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
        });
    };
    dateButton(date, u"DJRQ");
    dateButton(begin, u"BeginData");
    dateButton(end, u"EndData");
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (!MainSet->isEditing())
            return;
        // The dealer is locked while lines exist, because coupons are picked with the dealer's
        // code. To change it, delete the lines first.
        if (entry().hasLines()) {
            kv::messageDlg(QStringLiteral("明细表中已有数据，不能修改经销商!!"), kv::MessageKind::Error);
            return;
        }
        TCustomerSel picker;
        // A condition that is always true, so it narrows nothing.
        picker.ExtraCondition = QStringLiteral(" and 1=1 ");
        if (picker.showModal() == kv::mrOk)
            MainSet->fieldByName(u"CKDM").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    });
}

// Defined here, where Private is complete, because unique_ptr needs the full type to delete it.
TSalesGuideFrm::~TSalesGuideFrm() = default;

// Copies the four set pointers into a fresh object at each call, so no stale pointer survives if
// the sets are assigned after construction.
CouponSaleEntry TSalesGuideFrm::entry() const
{
    CouponSaleEntry e;
    e.main = MainSet;
    e.delta = DeltaSet;
    e.wdLimit = WDLimitSet;
    e.spLimit = SpLimitSet;
    return e;
}

// Reads the check box and not the JEPrintIF field, so the route follows the state on screen.
bool TSalesGuideFrm::printing() const { return ChkPrint->isChecked(); }

// The route for the current mode, never empty. Both routes share their first two pages, and
// ChkPrint sits on the second, so switching modes there leaves StepIndex 1 on the same page.
std::vector<QWidget*> TSalesGuideFrm::shownPages() const
{
    if (printing())
        return {cxTabSheet1, cxTabSheet2, cxTabSheet3, cxTabSheet5};
    return {cxTabSheet1, cxTabSheet2, cxTabSheet4};
}

// The sets must be assigned before the form is shown. Binding comes before showStep, as the route
// depends on the state of a bound check box. Resetting StepIndex makes a form shown again start at
// the first page.
void TSalesGuideFrm::doShow()
{
    StepIndex = 0;
    for (const auto& [edit, field] : d->edits)
        edit->bind(MainSet, field);
    for (const auto& [edit, field] : d->dates)
        edit->bind(MainSet, field);
    for (const auto& [box, field] : d->boxes)
        box->bind(MainSet, field);
    for (const auto& [grid, set] : d->grids)
        grid->setDataSet(set == 0 ? DeltaSet : set == 1 ? WDLimitSet : SpLimitSet);
    kv::centreOnScreen(*this);
    showStep();
}

// Brings the page and buttons in line with StepIndex and the current route; it is called after
// each change to either. The index is first clamped to the route: 3 on the three-page route
// becomes 2, which is cxTabSheet4. The last page offers save in place of next.
void TSalesGuideFrm::showStep()
{
    const std::vector<QWidget*> pages = shownPages();
    StepIndex = std::min<int>(StepIndex, static_cast<int>(pages.size()) - 1);
    QWidget* current = pages[static_cast<size_t>(StepIndex)];
    cxPageControl1->setCurrentWidget(current);
    const bool last = current == pages.back();
    btnNext->setVisible(!last);
    btnSave->setVisible(last);
    btnPrior->setVisible(current != cxTabSheet1);
}

void TSalesGuideFrm::btnNextClick()
{
    // Only this page is checked on leaving; the others let the user move on with fields empty. A
    // refusal returns before StepIndex changes, so the page stays.
    if (cxPageControl1->currentWidget() == cxTabSheet3) {
        const auto refuse = [](const char* text) { kv::messageDlg(QString::fromUtf8(text), kv::MessageKind::Error); };
        if (MainSet->fieldByName(u"JE").asFloat() <= 0)
            return refuse("金额不能为空！");
        if (MainSet->fieldByName(u"BeginData").isNull())
            return refuse("有效开始日期不能为空！");
        if (MainSet->fieldByName(u"EndData").isNull())
            return refuse("有效截至日期不能为空！");
    }
    if (StepIndex < static_cast<int>(shownPages().size()) - 1)
        ++StepIndex;
    showStep();
}

void TSalesGuideFrm::btnPriorClick()
{
    if (StepIndex > 0)
        --StepIndex;
    showStep();
}

// Writes nothing to the sets itself: mrOk hands the result to the opener. Without lines the form
// stays open with a hint.
void TSalesGuideFrm::btnSaveClick()
{
    if (entry().hasLines()) {
        setModalResult(kv::mrOk);
        return;
    }
    hint(QStringLiteral("请输入明细数据！"));
}

// Lines entered in one mode do not carry over to the other, so they are all dropped without a
// question. showStep then recomputes the buttons for the new route.
void TSalesGuideFrm::ChkPrintClick()
{
    entry().deleteAllLines();
    showStep();
}

bool TSalesGuideFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Rebinding swaps the display: the dealer's code while the box has focus, the name once it
    // leaves. The MainSet test covers focus events that come before a set is assigned.
    if (watched == RZ12 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && MainSet)
        RZ12->bind(MainSet, event->type() == QEvent::FocusIn ? QStringLiteral("CKDM") : QStringLiteral("CKMC"));
    if ((watched == d->phone || watched == d->amount) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Backspace and keys without printable text, such as arrows or Enter, pass through.
        // Otherwise only a single digit is let in, plus a hyphen for the phone: "5" passes in both
        // boxes, "-" only in the phone, "." in neither. Returning true swallows the key.
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()
            && !(text.size() == 1
                 && ((text.at(0) >= u'0' && text.at(0) <= u'9') || (watched == d->phone && text.at(0) == u'-'))))
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

void TSalesGuideFrm::RzBitBtn3Click()
{
    // The picker searches with the dealer's code, so an empty one is refused before it opens.
    const QString dealer = MainSet->fieldByName(u"CKDM").asString().trimmed();
    if (dealer.isEmpty()) {
        hint(QStringLiteral("请输入经销商！"));
        return;
    }
    TSearchCoupons picker;
    picker.CallerName = QStringLiteral("CouponsSalesFrm");
    picker.OutletCode = dealer;
    picker.AmountPrinted = 0;
    // The chosen rows live in the picker's own set, so they must be taken over before the picker
    // goes out of scope. An inactive set is skipped even after OK.
    if (picker.showModal() == kv::mrOk && picker.Ado_temp2->isActive())
        entry().addChosen(*picker.Ado_temp2, false);
}

void TSalesGuideFrm::edttmKeyPress()
{
    const QString coupon = edttm->text().trimmed();
    if (coupon.isEmpty())
        return;
    // Keeps further input out while the scan runs. The guard enables the box again on every way
    // out, including the rethrown exception.
    edttm->setEnabled(false);
    const auto enable = qScopeGuard([this] { edttm->setEnabled(true); });
    try {
        entry().scanCoupon(*edttm, QStringLiteral("VIW_SELL_COUPONS"), false);
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        edttm->clear();
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

void TSalesGuideFrm::RzBitBtn6Click()
{
    bool ok = false;
    // Surrounding blanks are accepted, but empty text, "abc" or "2.5" fail, and the box goes back
    // to 1.
    const int count = edtsl2->text().trimmed().toInt(&ok);
    const auto refuse = [](const char* text) { kv::messageDlg(QString::fromUtf8(text), kv::MessageKind::Error); };
    if (!ok) {
        refuse("不是一个有效的数字！");
        edtsl2->setText(QStringLiteral("1"));
        return;
    }
    // The first failing check decides the message, and no lines are added. The document number and
    // dealer are tested here because btnNextClick does not look at them.
    if (MainSet->fieldByName(u"DJBH").asString().trimmed().isEmpty())
        return refuse("主表单据编号不能空！系统出错！  请与管理员联系！");
    if (MainSet->fieldByName(u"JE").asFloat() <= 0)
        return refuse("金额不能为空！");
    if (MainSet->fieldByName(u"EndData").isNull())
        return refuse("有效截至日期不能为空！");
    if (MainSet->fieldByName(u"BeginData").isNull())
        return refuse("有效开始日期不能为空！");
    if (MainSet->fieldByName(u"CKDM").asString().trimmed().isEmpty())
        return refuse("经销商不能为空！");
    entry().addBlankLines(count);
}

KV_REGISTER_CLASS(TSalesGuideFrm)
