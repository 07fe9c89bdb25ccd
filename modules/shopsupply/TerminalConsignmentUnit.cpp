/*
 * Runs the shop delivery bill screen: its setup, list and line columns, and the steps new, edit,
 * save, delete, send, stop, accept and box up. The class works from two value sets, the form
 * values (tables, texts, rights) and a "road" that names the notice and request tables and
 * switches the delivery-only steps, so another kind of bill can reuse the same methods with other
 * values. Steps that change a stored bill first ask the server about its flags or dates, then
 * write, then bring the loaded header row and toolbar into line. Saving, deleting or stopping a
 * bill that came from a notice also recomputes that notice's amounts. Line edits pass through the
 * quantity check, which shares m_restoring and m_keptQuantity with the dataset hooks.
 */
#include "TerminalConsignmentUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "ShopHandOver.h"
#include "ShopSupplyMessages_p.h"

// The delivery's lines order and search panel over its own tables (the supply's or the return's).
void addDeliveryPanel(TTerminalFormValues& v)
{
    // The base query joins headerTable with headerTable + "mx", so headerTable must be set before
    // this is called, and the lines table must carry that name: PeihuoStoList joins
    // PeihuoStoListmx. The join yields one row per line and Distinct folds these back to one row
    // per bill. The WHERE lets a bill through if its DM1 is in the user's list, or if that list
    // has no rows at all. It has to stay the last clause, because the conditions below start with
    // " and".
    v.linesOrder = QStringLiteral(" ORDER BY SPXH");
    // The "未…" items find a NULL flag too.
    v.panelBaseSql =
        QStringLiteral(" select Distinct\tA.* from ") + v.headerTable + QStringLiteral(" A left join  ") + v.headerTable
        + QStringLiteral("mx B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM "
                         "=%1 AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =%1 )) ");
    v.addPanelText("cxTextEdit10", "申请单号", "OrderID");
    v.addPanelText("cxTextEdit11", "通知单号", "NoticeID");
    v.addPanelText("cxTextEdit9", "关联单号", "DJGL");
    // The conditions stand in the same order as the items. The empty third one belongs to 全部 and
    // adds no restriction.
    v.addPanelBox("cxComboBox1", "发出", "发出,未发出,全部",
                  {QStringLiteral(" and A.Send ='1'"), QStringLiteral(" and IsNull(A.Send,'0')='0'"), {}});
    v.addPanelBox("cxComboBox2", "验收", "验收,未验收,全部",
                  {QStringLiteral(" and A.Acception ='1'"), QStringLiteral(" and IsNull(A.Acception,'0')='0'"), {}});
    // spare8 is compared with >= '1', not = '1', so a value of '2' counts as printed too.
    v.addPanelBox("cxComboBox3", "打印", "打印,未打印,全部",
                  {QStringLiteral(" and A.spare8 >='1'"), QStringLiteral(" and IsNull(A.spare8,'0')='0'"), {}});
    v.addPanelBox("cxComboBox4", "终止", "终止,未终止,全部",
                  {QStringLiteral(" and A.Stop ='1'"), QStringLiteral(" and IsNull(A.Stop,'0')='0'"), {}});
}

// Ties the 终止 button to four header flags, each of which must still be unset. The loaded row may
// be older than the server's, so ToolButton2Click asks the server again about Send and Stop.
void addDeliveryStop(TTerminalFormValues& v)
{
    using kv::notSet;
    using kv::notSetTrimmed;
    v.toolbar.append({{QStringLiteral("终止")},
                      kv::ToolbarState::Document,
                      {notSetTrimmed("Stop"), notSetTrimmed("Executed"), notSet("NoticeEnd"), notSetTrimmed("Send")}});
}

namespace {

TTerminalFormValues consignmentValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("TerminalConsignment");
    v.caption = QStringLiteral("商店配货单");
    v.headerTable = QStringLiteral("PeihuoStoList");
    v.linesTable = QStringLiteral("PeihuoStoListMX");
    v.numberPrefix = QStringLiteral("PS");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店配货单.rtm");
    v.exportTitle = QStringLiteral("终端配货单");
    v.searchTitle = QStringLiteral("商店配货单");
    v.menuItem = QStringLiteral("00503");
    v.deleteQuestion = QStringLiteral("当前终端配货单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史配货");
    v.historyView = QStringLiteral("vw_PeihuoStoList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.deltaCaller = QStringLiteral("TTerminalConsignment");
    v.pickerSetsIfDiff = true;
    // Reads v.headerTable, so it has to come after that assignment.
    addDeliveryPanel(v);
    addDeliveryStop(v);
    v.rightsPrefix = QStringLiteral("007-003-");
    v.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"BtnCancel", "004"},
                 {"btnDelete", "005"},
                 {"ToolButton1", "006"},
                 {"ToolButton5", "007"},
                 {"ToolButton3", "008"},
                 {"ToolButton2", "009"},
                 {"btnLocate", "010"},
                 {"ToolButton6", "011"},
                 {"BtnPrint", "012"},
                 {"btnPre", "013"},
                 {"btnrefresh", "014"},
                 {"RzMenuButton1", "019"}});
    return v;
}

// Names the tables, rights and texts that the shared methods use for the delivery. Members not
// assigned here keep the defaults TShopDeliveryRoad gives them.
TShopDeliveryRoad deliveryRoad()
{
    TShopDeliveryRoad road;
    road.noticeForm = QStringLiteral("PeihuoStoNotList");
    road.noticeTables = QStringLiteral("PeihuoStoNotListMX/PeihuoStoNotList");
    road.requestForm = QStringLiteral("PeihuoAPPList");
    road.requestTables = QStringLiteral("PeihuoAPPListMX/PeihuoAPPList");
    // Equals rightsPrefix "007-003-" plus the "008" given to ToolButton3 in consignmentValues. The
    // two have to change together, or the accept button and the 待验收 button would follow different
    // rights.
    road.acceptRight = QStringLiteral("007-003-008");
    road.acceptKind = QStringLiteral("1");
    road.sentRefusal = QStringLiteral("该单据已出发，操作取消！");
    road.transferRefusal =
        QStringLiteral("此单据为调拨产生的配货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！");
    // A pointer to a shared flag, not a copy: btnSaveClick reads the choice through it and resets
    // it. It must not be null when a bill with a notice is saved.
    road.noticeFinished = &DeliveryNoticeFinishedChoice;
    // Ends in a slash because recompute appends OperatorName directly after it.
    road.finishedNoticeTail = QStringLiteral("  and stop<>1  /");
    return road;
}

// Reads a field that the opened dataset may not have. A missing field gives an empty string, so
// callers treat it like an empty value.
QString text(kv::DataSet& set, const char* field)
{
    const kv::Field f = set.findField(field);
    return f.isValid() ? f.asString() : QString();
}

} // namespace

TTerminalConsignment::TTerminalConsignment() : TTerminalConsignment(consignmentValues(), deliveryRoad()) {}

// Takes the values and the road from outside, so a bill with other tables and steps can use this
// class; the default constructor passes the delivery's own. The column and button setup below
// reads m_road, which is why it is initialised before the body.
TTerminalConsignment::TTerminalConsignment(TTerminalFormValues values, TShopDeliveryRoad road)
    : TTerminalBase(std::move(values)), m_road(std::move(road))
{
    ToolButton1->setText(QStringLiteral("发出"));
    ToolButton5->setText(QStringLiteral("装箱"));
    ToolButton5->setVisible(true);
    ToolButton3->setText(QStringLiteral("验收"));
    ToolButton4->setText(QStringLiteral("待验收"));
    ToolButton4->setVisible(true);
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("Send"), QStringLiteral("发出"), 40));
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("Acception"), QStringLiteral("验收"), 40));
    cxGrid2->addColumn(QStringLiteral("DJGL"), QStringLiteral("单据关联"));
    // Spare7 changes only through the box-up lists.
    const char* editable = m_road.deliverySteps ? "SL3" : "Remark";
    // The last argument is true for every field except SL and the one named by editable. With
    // deliverySteps that is SL3, the quantity really received; otherwise it is Remark.
    const auto lineColumn = [this, editable](const char* field, const char* title, const char* footer = nullptr) {
        addLineColumn(field, title, footer, qstrcmp(field, "SL") != 0 && qstrcmp(field, editable) != 0);
    };
    lineColumn("SPXH", "序号");
    lineColumn("ProductID", "商品代码");
    lineColumn("SPMC", "商品名称");
    lineColumn("SpProperty1", "颜色");
    lineColumn("GG1MC", "颜色名称");
    lineColumn("SpProperty2", "尺码");
    lineColumn("GG2MC", "尺码名称");
    lineColumn("SL", "数量", "数量：0");
    lineColumn("Spare7", "已装箱数", "已装箱数：0");
    lineColumn("SL1", "通知数", "通知数：0");
    lineColumn("SL2", "差异数", "差异数：0");
    lineColumn("SL3", "实际收货数", "实际收货数：0");
    lineColumn("BZJ", "标准价");
    lineColumn("DJ", "单价");
    lineColumn("ZK", "折扣");
    lineColumn("JE", "金额", "金额：0.00");
    lineColumn("BZJE", "标准金额", "标准金额：0.00");
    lineColumn("Remark", "备注");
    // A box the form does not have is skipped, so the list may name more boxes than exist.
    for (const char* hidden : {"cbChecked", "cbExecuted", "cbRKEnd", "cbNoticeEnd", "cbNotice"})
        if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(hidden)))
            box->setVisible(false);
    // The handler on SL is attached after each opening of the lines, not once here, since the
    // field is looked up in the dataset that has just been opened.
    CDS_delta->setAfterOpen([this](kv::DataSet&) { hookLines(); });
    // Remembers the quantity of the row the cursor has come to, which is the value a refused entry
    // goes back to. Without this, a refusal could write the previous row's quantity into the
    // current one. Scrolls during a restore or a recalculation are ignored.
    CDS_delta->setAfterScroll([this](kv::DataSet& lines) {
        if (!m_restoring && lines.isActive() && !lines.isEmpty())
            m_keptQuantity = lines.fieldByName(u"SL").asFloat();
    });
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
    kv::connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
}

// Both hooks capture this. They are taken off first so that a dataset event during the rest of the
// teardown cannot call into an object that is already partly destroyed.
TTerminalConsignment::~TTerminalConsignment()
{
    CDS_delta->setAfterOpen(nullptr);
    CDS_delta->setAfterScroll(nullptr);
}

// Links SL to the quantity check and takes the first row's quantity as the fallback value, so a
// refusal has something to return to before any scroll. Empty lines leave the old fallback in
// place.
void TTerminalConsignment::hookLines()
{
    kv::Field sl = CDS_delta->findField(u"SL");
    if (sl.isValid())
        sl.setOnChange([this](kv::Field) { BCDField8Change(); });
    if (!CDS_delta->isEmpty())
        m_keptQuantity = CDS_delta->fieldByName(u"SL").asFloat();
}

// Opens either one requested bill or the usual list. The request arrives as a document number in
// the main window and is used once.
void TTerminalConsignment::showStep()
{
    kv::MainWindow* main = kv::mainWindow();
    ToolButton4->setVisible(main->IsAdministrator || HasRightsItem(m_road.acceptRight));
    showListStep([this, main] {
        const QString one = main->OpenDocumentNumber.trimmed();
        if (!one.isEmpty()) {
            // Cleared before the query, so a later opening shows the list again, even if this
            // query fails.
            main->OpenDocumentNumber.clear();
            OpenServerQuery(QStringLiteral("select * from ") + values().headerTable + QStringLiteral(" where  djbh=")
                                + quotedSql(one) + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                            QString(), *CDS_main);
            return;
        }
        openDocumentList();
    });
}

// Lets the base create the bill, then fills in defaults. The base may refuse or be cancelled, so
// nothing is written unless the header really is in Insert state.
void TTerminalConsignment::btnNewClick()
{
    TTerminalBase::btnNewClick();
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    CDS_main->fieldByName(u"spare5").setFloat(CDS_main->fieldByName(u"zk").asFloat());
    // Starting at '0' gives a new bill a definite "not yet" for each flag instead of NULL.
    for (const char* flag : {"Acception", "Send", "IFDiff", "Stop"})
        CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
    toolbarRefresh();
}

// Asks the server about Send and then Stop, because another user may have changed the bill since
// it was loaded. The first flag found set shows its message and enables the pressed button again,
// so on true the caller only has to return. A bill that is both sent and stopped reports only the
// sending.
bool TTerminalConsignment::refusedBySendOrStop(QToolButton* pressed)
{
    const QString number = currentNumber();
    for (const auto& [flag, message] :
         {std::pair{"Send", "该单据已发出，操作取消！"}, std::pair{"Stop", "该单据已终止，操作取消！"}}) {
        if (CallCheckOperationState(number, QString::fromLatin1(flag), values().headerTable)) {
            error(QString::fromUtf8(message));
            pressed->setEnabled(true);
            return true;
        }
    }
    return false;
}

// Puts header and current line into edit mode once the server confirms the bill is neither sent
// nor stopped. Without lines only the header is opened.
void TTerminalConsignment::btnEditClick()
{
    btnEdit->setEnabled(false);
    serverStep(btnEdit, [this] {
        if (refusedBySendOrStop(btnEdit))
            return;
        CDS_main->edit();
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
        toolbarRefresh();
    });
}

// Checks each change of SL. Two limits apply: with deliverySteps SL may not fall below the boxed
// count in Spare7, and on a bill with a notice it may not exceed the notice quantity in SL1. With
// 4 boxed and 10 on the notice, 3 and 11 are refused and 4 to 10 pass. A refused entry returns to
// m_keptQuantity; an accepted one is recalculated and becomes the new fallback.
void TTerminalConsignment::BCDField8Change()
{
    if (m_restoring || !CDS_delta->isActive())
        return;
    const auto field = [this](const char* name) { return CDS_delta->fieldByName(name); };
    const auto restore = [&](const char* message) {
        kv::messageBox(QString::fromUtf8(message), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
        // Writing SL fires this same handler again. The flag makes that inner call return at once,
        // and the scope guard clears it even if the write throws.
        m_restoring = true;
        const auto done = qScopeGuard([this] { m_restoring = false; });
        field("SL").setFloat(m_keptQuantity);
    };
    const double quantity = field("SL").asFloat();
    if (m_road.deliverySteps && field("Spare7").asFloat() > quantity)
        return restore("数量不得小于已装箱数！");
    if (!CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty()
        && quantity > double(field("SL1").asInteger()))
        return restore("数量不能大于通知数！");
    RecalcLine();
    m_keptQuantity = field("SL").asFloat();
}

// Derives the line's price and amounts from SL, BZJ and ZK. With BZJ 200, ZK 0.8 and SL 3, DJ
// becomes 160, JE 480 and BZJE 600; with SL1 at 5, SL2 becomes 2. Does nothing unless the header
// is being edited.
void TTerminalConsignment::RecalcLine()
{
    if (!CDS_main->isEditing())
        return;
    // Keeps the post and edit below from reaching the quantity check or replacing m_keptQuantity
    // through the scroll hook.
    m_restoring = true;
    const auto done = qScopeGuard([this] { m_restoring = false; });
    if (!CDS_delta->isEditing())
        CDS_delta->edit();
    const auto field = [this](const char* name) { return CDS_delta->fieldByName(name); };
    const double quantity = double(field("SL").asInteger());
    field("DJ").setFloat(field("BZJ").asFloat() * field("ZK").asFloat());
    field("JE").setFloat(field("DJ").asFloat() * quantity);
    field("BZJE").setFloat(field("BZJ").asFloat() * quantity);
    // A line without a notice quantity has nothing to differ from, so its SL2 stays as it is.
    if (field("SL1").asFloat() > 0)
        field("SL2").setFloat(field("SL1").asFloat() - quantity);
    // Posts the calculated values, then opens the row again so the user can go on typing in it.
    CDS_delta->post();
    CDS_delta->edit();
}

// Refuses to remove a line that already has boxed goods; the base does the removal for the others.
void TTerminalConsignment::btnDeldeltaClick()
{
    if (CDS_delta->isActive() && !CDS_delta->isEmpty() && CDS_delta->fieldByName(u"Spare7").asFloat() > 0) {
        plain(QStringLiteral("已装箱，不能删除！"));
        return;
    }
    TTerminalBase::btnDeldeltaClick();
}

// Guards the removal of a whole product, so it looks at every line with the current ProductID and
// not just the current one. If size S has 0 boxed and size M has 2, the removal is refused even
// with the cursor on S.
void TTerminalConsignment::btndelMainClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    bool boxed = false;
    // Reads the rows by index, which leaves the cursor on the line the base is about to work from.
    for (int r = 0, n = CDS_delta->recordCount(); r < n && !boxed; ++r)
        boxed = CDS_delta->valueAt(r, CDS_delta->fieldByName(u"ProductID").index()).toString().trimmed() == product
                && CDS_delta->valueAt(r, CDS_delta->fieldByName(u"Spare7").index()).toDouble() > 0;
    if (boxed) {
        plain(QStringLiteral("已装箱，不能删除！"));
        return;
    }
    TTerminalBase::btndelMainClick();
}

// Sends a mark for one notice through the same server call that recompute uses, with the table
// arguments left empty. Saving passes mode "4" and deleting passes "5".
void TTerminalConsignment::markNotice(const QString& noticeId, const char* mode)
{
    CallUpdateOrderNoticeAmount(m_road.noticeForm, QString(), QString(), QStringLiteral("DJBH=") + quotedSql(noticeId),
                                QString(), QString(), QString(), QLatin1String(mode));
}

// Has the server work out the notice's and request's amounts again from the bills that are not
// stopped. For notice N1, order O1 and finish false on the delivery, the arguments include
// "vw_PeihuoStoList/0", a NoticeID condition for N1 ending in a slash and the operator's name, and
// conditions on PeihuoAPPListMX and PeihuoStoNotListMX. With finish true the suffix is "/1" and
// the road's own tail replaces the standard one.
void TTerminalConsignment::recompute(const QString& noticeId, const QString& orderId, bool finish, Change change)
{
    const QString notice = quotedSql(noticeId);
    // Decides only whether the notice condition starts with a space: after a stop it does, after a
    // save only if the road says so, after a deletion it does not.
    const bool blank = change == Change::Stopped || (change == Change::Saved && m_road.savedLinesBlank);
    CallUpdateOrderNoticeAmount(
        QStringLiteral("vw_") + values().headerTable + (finish ? QStringLiteral("/1") : QStringLiteral("/0")),
        m_road.noticeTables, m_road.requestTables,
        QStringLiteral("OrderID=") + quotedSql(orderId) + QStringLiteral(" and stop<>1"),
        QStringLiteral(" NoticeID=") + notice
            + (finish ? m_road.finishedNoticeTail : QStringLiteral("  and stop<>1   /")) + OperatorName,
        QStringLiteral(" and ") + m_road.requestForm + QStringLiteral("MX.djbh=") + quotedSql(orderId)
            + QStringLiteral(" "),
        (blank ? QStringLiteral(" ") : QString()) + QStringLiteral("and ") + m_road.noticeForm
            + QStringLiteral("MX.djbh=") + notice,
        QStringLiteral("0"));
}

// Saves in a fixed order: parties, closing dates, header, notice mark, lines, then the
// recomputation. The recomputation comes last because it needs the stored lines.
void TTerminalConsignment::btnSaveClick()
{
    btnSave->setEnabled(false);
    if (!partiesChosen())
        return;
    serverStep(btnSave, [this] {
        const int closed = CheckBillDateClosed(CDS_main->fieldByName(u"DM1").asString().trimmed(),
                                               CDS_main->fieldByName(u"DJRQ").asDateTime());
        if (closed != 0) {
            plain(closed == 1 ? QStringLiteral("单据日期在月结日期之内,不能保存！！")
                              : QStringLiteral("单据日期在盈亏日期之内,不能保存！！"));
            btnSave->setEnabled(true);
            return;
        }
    });
    // The return inside the lambda leaves only the lambda. The enabled button is the sign that the
    // date check refused the save, so this relies on serverStep having run the lambda by now, and
    // a passing check must leave the button disabled.
    if (btnSave->isEnabled())
        return;
    try {
        const QString number = currentNumber();
        DetachMainGrid();
        // Runs on every way out, including exceptions. The inner kv::guard is there because an
        // exception escaping from a scope guard's destructor would end the program.
        const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
        // Remembers a new bill until its notice has been marked. If the first attempt fails early,
        // a second one can still recognise the bill, even when the header is no longer in Insert
        // state.
        if (CDS_main->state() == kv::DataSetState::Insert)
            m_unmarkedNew = number;
        CDS_main->edit();
        const QString noticeId = CDS_main->fieldByName(u"NoticeID").asString().trimmed();
        const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
        // The wait text stays through the recomputation.
        kv::SaveSteps steps;
        steps.raises = false;
        steps.keepsWaitText = true;
        steps.afterHeader = [this, &noticeId, &number] {
            // The return bill marks its notice once, when the server first holds the bill.
            if (!noticeId.isEmpty() && (m_road.deliverySteps || m_unmarkedNew == number))
                markNotice(noticeId, "4");
            if (m_unmarkedNew == number)
                m_unmarkedNew.clear();
        };
        if (!kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps)) {
            ShowWaitMessage(QString());
            btnSave->setEnabled(true);
            return;
        }
        if (!noticeId.isEmpty()) {
            // The choice to finish the notice counts for one save. It is cleared before the
            // recomputation, so a failure there cannot carry it over to the next bill.
            const bool finish = *m_road.noticeFinished;
            *m_road.noticeFinished = false;
            recompute(noticeId, orderId, finish, Change::Saved);
            MirrorNoticeFinished(*cds, noticeId, true, m_road.noticeForm);
            if (m_road.deliverySteps)
                for (const char* kind : {"TPeihuoAPPList", "TPeihuoStoNotList"})
                    kv::postMdiChildrenMessage(QLatin1String(kind), kv::UserMessage + 1, 1, 1);
        }
        ShowWaitMessage(QString());
        // Puts the cursor back on the saved bill before the toolbar is refreshed from the current
        // row.
        CDS_main->locate(QStringLiteral("DJBH"), number);
        toolbarRefresh();
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        error(QStringLiteral("单据保存时出现异常！"));
        btnSave->setEnabled(true);
        // The user has already seen the message, so callers get EAbort in place of the original
        // exception.
        throw kv::EAbort();
    }
}

// Deletes the bill and then takes it out of its notice's amounts. The linked numbers are read
// beforehand, because the header row is no longer there to read after deleteDocument.
void TTerminalConsignment::btnDeleteClick()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        if (refusedBySendOrStop(btnDelete))
            return;
        const QString number = currentNumber();
        const QString djgl = text(*CDS_main, "DJGL").trimmed();
        const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
        const QString orderId = text(*CDS_main, "OrderID").trimmed();
        // The row check comes after the question, so it sees the dataset as it is once the user
        // has answered.
        if (!confirmed(values().deleteQuestion) || CDS_main->isEmpty()) {
            toolbarRefresh();
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        if (!deleteDocument(number)) {
            toolbarRefresh();
            return;
        }
        try {
            // The delivery marks the notice first, the return bill after the recomputation.
            if (!noticeId.isEmpty() && m_road.deliverySteps)
                markNotice(noticeId, "5");
            if (!djgl.isEmpty())
                CallCheckMoveGoodsUNExcuted(djgl);
            if (!noticeId.isEmpty()) {
                recompute(noticeId, orderId, false, Change::Deleted);
                if (!m_road.deliverySteps)
                    markNotice(noticeId, "5");
                MirrorNoticeFinished(*cds, noticeId, false, m_road.noticeForm);
            }
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            error(QStringLiteral("删除失败！"));
        }
        toolbarRefresh();
    });
}

// Marks the bill as sent on the server first and copies that to the loaded row only on success. A
// bill someone else has already sent is refused, and the toolbar is then refreshed.
void TTerminalConsignment::ToolButton1Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    if (!confirmed(QStringLiteral("当前正在进行单据发出操作，请确认是否继续！")))
        return;
    ToolButton1->setEnabled(false);
    serverStep(ToolButton1, [this] {
        const QString day = serverDay();
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Send"), values().headerTable)) {
            error(m_road.sentRefusal);
        } else if (!CallUpDateTableSTR(stateStatement(number, "send"), QStringLiteral("0"))) {
            error(QStringLiteral("发出失败！"));
            ToolButton1->setEnabled(true);
            return;
        } else {
            // The server already holds these values. acceptChanges keeps them from standing as an
            // unsaved edit of the row.
            CDS_main->edit();
            CDS_main->fieldByName(u"send").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"sender").setString(OperatorName);
            CDS_main->fieldByName(u"sendTime").setString(day);
            CDS_main->post();
            CDS_main->acceptChanges();
            const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
            if (!noticeId.isEmpty()) {
                // Open windows showing this notice, and for the delivery its request, would
                // otherwise go on showing the state before the sending.
                ReloadOpenForms(m_road.noticeForm, noticeId);
                if (m_road.deliverySteps)
                    ReloadOpenForms(m_road.requestForm, text(*CDS_main, "OrderID").trimmed());
            }
        }
        toolbarRefresh();
    });
}

// Stops a bill that has not been sent. The server is asked about Send before the question and
// about Stop after it, so a stop made elsewhere while the question was open is still noticed.
void TTerminalConsignment::ToolButton2Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    ToolButton2->setEnabled(false);
    serverStep(ToolButton2, [this] {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Send"), values().headerTable)) {
            error(QStringLiteral("该单据已发出，操作取消！"));
            ToolButton2->setEnabled(true);
            return;
        }
        const QString orderId = text(*CDS_main, "OrderID").trimmed();
        const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
        if (confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"))) {
            if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
                error(QStringLiteral("该单据已终止，操作取消！"));
            } else if (!CallUpDateTableSTR(stateStatement(number, "stop"), QStringLiteral("0"))) {
                error(QStringLiteral("终止失败！"));
                ToolButton2->setEnabled(true);
                return;
            } else {
                const QString day = serverDay();
                CDS_main->edit();
                CDS_main->fieldByName(u"stop").setString(QStringLiteral("1"));
                CDS_main->fieldByName(u"stoper").setString(OperatorName);
                CDS_main->fieldByName(u"stopTime").setString(day);
                CDS_main->post();
                CDS_main->acceptChanges();
                // The bill is already stopped on the server and in the row, so an error in this
                // follow-up work does not undo it. Only EAbort is passed on.
                try {
                    const QString djgl = text(*CDS_main, "DJGL").trimmed();
                    if (!djgl.isEmpty())
                        CallCheckMoveGoodsUNExcuted(djgl);
                    if (!noticeId.isEmpty()) {
                        recompute(noticeId, orderId, false, Change::Stopped);
                        MirrorNoticeFinished(*cds, noticeId, false, m_road.noticeForm);
                    }
                } catch (const kv::EAbort&) {
                    throw;
                } catch (...) {
                    // The stop stands.
                }
            }
        }
        toolbarRefresh();
    });
}

// Accepts a sent bill in one of two ways: a bill with IFDiff or DiffIF set goes through the
// acceptance list and a server procedure, any other takes a plain question and a flag update.
void TTerminalConsignment::ToolButton3Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    if (text(*CDS_main, "send").trimmed() != u"1") {
        plain(QStringLiteral("提示：【发出】之后才能验收!"));
        return;
    }
    ToolButton3->setEnabled(false);
    serverStep(ToolButton3, [this] {
        const QString link = text(*CDS_main, "DJGL").trimmed();
        // A linked number starting with TH, in upper or lower case, marks a bill made by a
        // transfer, which is accepted on another screen. An empty link passes.
        if (link.left(2).toUpper() == u"TH") {
            error(m_road.transferRefusal);
            ToolButton3->setEnabled(true);
            return;
        }
        const QString number = currentNumber();
        if (text(*CDS_main, "IFDiff").trimmed() == u"1" || text(*CDS_main, "DiffIF").trimmed() == u"1") {
            // Leaving the list without accepting ends here, before anything is sent to the server.
            if (!OpenPeihuoAcceptionList(this, *CDS_main, *CDS_delta, *BarCode, values().linesTable, m_road.acceptKind,
                                         {VoiceErrorText, VoiceCorrectText}))
                return toolbarRefresh();
            // A refused acceptance sends no ifdiff update.
            if (!CallUpDateTableSTR(QStringLiteral("EXEC ST_ExecuteTodiffListExp ") + quotedSql(number)
                                        + QStringLiteral(",'") + values().numberPrefix + QStringLiteral("',")
                                        + quotedSql(OperatorName.trimmed()) + QStringLiteral(",'' "),
                                    QStringLiteral("0"))) {
                error(QStringLiteral("验收失败！"));
                return toolbarRefresh();
            }
            // Covers a bill that came this way through DiffIF alone: its ifdiff is set as well.
            // The table name is fixed, hence the deliverySteps condition.
            if (m_road.deliverySteps && text(*CDS_main, "IFDiff").trimmed() != u"1")
                CallUpDateTableSTR(QStringLiteral("UPdate PeihuoStoList set ifdiff='1' where djbh=") + quotedSql(number)
                                       + QStringLiteral(" "),
                                   QStringLiteral("0"));
            // The procedure changed the bill on the server, so it is loaded again, whereas the
            // plain way below sets the few fields itself.
            btnrefreshClick();
            return;
        }
        if (confirmed(QStringLiteral("当前正在进行单据验收操作，请确认是否继续！"))
            && CallUpDateTableSTR(stateStatement(number, "Acception"), QStringLiteral("0"))) {
            CDS_main->edit();
            CDS_main->fieldByName(u"Acception").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Accepter").setString(kv::mainWindow()->UserName.trimmed());
            CDS_main->fieldByName(u"AccTime").setString(serverDay());
            CDS_main->post();
            CDS_main->acceptChanges();
        }
        toolbarRefresh();
    });
}

void TTerminalConsignment::ToolButton4Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    OpenAcceptByBox(this, currentNumber());
}

// Hands the current bill to the box-up list. A header still being edited is refused, so boxing
// starts from a bill without open header changes.
void TTerminalConsignment::ToolButton5Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    if (CDS_main->isEditing() || !CDS_main->isActive() || CDS_main->isEmpty())
        return;
    TBoxUpSource source;
    source.DJBH = currentNumber();
    source.DM1 = text(*CDS_main, "DM1");
    source.DM3 = text(*CDS_main, "DM3");
    source.Send = text(*CDS_main, "Send");
    source.FillSL = text(*CDS_main, "FillSL");
    source.headerTable = values().headerTable;
    source.linesTable = values().linesTable;
    // The list gets the form's own lines dataset, the one whose Spare7 the quantity and deletion
    // checks read.
    source.lines = CDS_delta;
    source.voiceTexts = {VoiceErrorText, VoiceCorrectText};
    OpenWholeSaleBoxUpList(source);
}

KV_REGISTER_CLASS(TTerminalConsignment)
