/*
 * Turns the open quantities of one supply difference into a new adjustment or scrap bill.
 * loadOffered fills the offered lines, target picks the bill form from SourceTable and the chosen
 * method, and writeHeader and appendRowLine put the number drawn in doShow on the header and its
 * lines. The source bill's values travel through the shared DiffContext, whose DM1 must be set
 * before doShow runs because the number is built from it. The method is carried as a combo index:
 * 0 adjusts the sender, 1 the acceptor, 2 scraps.
 */
#include "RouteDiffExecuteUnit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace {

// A QPointer turns null by itself when the window is destroyed, so instance() does not hand out a
// dangling pointer.
QPointer<TRouteDiffExecute> g_window;

kv::ExecuteKind executeKind()
{
    kv::ExecuteKind k;
    k.formName = QStringLiteral("RouteDiffExecute");
    k.caption = QStringLiteral("差异单执行");
    k.listName = QStringLiteral("DBGridEh1");
    k.listHint = QStringLiteral("鼠标双击选择");
    k.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"GG1MC", "颜色"}, {"SpProperty2", "尺码"},
                 {"GG2MC", "尺码名称"},     {"sl2", "配货数"},           {"sl1", "验收数"}, {"sl", "差异数"},
                 {"sl3", "执行数"},         {"sl4", "未执行数"}};
    k.methodsFirst = true;
    // The order matters: target(), writeHeader() and chosenLines() test the index, with 2 meaning
    // scrap, and writeHeader() stores index + 1.
    k.methods = {QStringLiteral("调整发出方"), QStringLiteral("调整验收方"), QStringLiteral("报废")};
    k.doneColumn = QStringLiteral("sl3");
    k.openColumn = QStringLiteral("sl4");
    k.openInQuery = true;
    return k;
}

// The family's two bill forms, by class, and the refusals while one holds an unsaved bill.
struct Family {
    const char* source;
    const char* scrap;
    const char* adjustment;
    const char* kind; // DJLX
    // option 0 or 1: scrap open, adjustment open; option 2: adjustment open, scrap open
    const char* busy[2][2];
};
const Family kFamilies[] = {
    {"RoutePeihuoDiffList",
     "TRoutescrapFrm",
     "TRoutepeihuoAdjustmentFrm",
     "0",
     {{"渠道报废单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！", "渠道配货红冲单在编辑状态，操作取消！"},
      {"渠道配货冲红单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！", "渠道报废单在编辑状态，操作取消！"}}},
    {"PeihuoDiffList",
     "TPerhuoScrapFrm",
     "TPeihuoadjustmentFrm",
     "1",
     {{"商店报废单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！", "商店配货红冲单在编辑状态，操作取消！"},
      {"商店调整单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！", "商店报废单在编辑状态，操作取消！"}}},
};

// Ignores case and surrounding blanks, so " peihuodifflist" finds the shop family. The result
// points into the static table and is nullptr for an unknown name.
const Family* familyOf(const QString& table)
{
    for (const Family& f : kFamilies)
        if (table.trimmed().compare(QLatin1String(f.source), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Accepts nullptr and forms of other classes: qobject_cast then yields nullptr and the answer is
// false before CDS_main is touched.
bool editingBill(kv::Form* form)
{
    auto* bill = qobject_cast<TPeihuoDiffBaseFrm*>(form);
    return bill != nullptr && bill->CDS_main->isActive() && bill->CDS_main->isEditing();
}

} // namespace

TDiffContext& DiffContext()
{
    // One instance lives until the program ends, so values of an earlier difference stay in it
    // until overwritten; doClose empties just OrderID and NoticeID.
    static TDiffContext context;
    return context;
}

TRouteDiffExecute::TRouteDiffExecute() : TExecuteBase(executeKind())
{
    setFormStyle(kv::FormStyle::StayOnTop);
    openPrepared(QStringLiteral("FinAdjustmentListMX"));
    // The scrap bill's lines take the scrap table's layout.
    OpenServerQuery(QStringLiteral("select * from ScrapListMX where 1=2"), QString(), *TempCDS2);
}

TRouteDiffExecute::~TRouteDiffExecute() = default;

TRouteDiffExecute* TRouteDiffExecute::instance() { return g_window.data(); }

TRouteDiffExecute* TRouteDiffExecute::create()
{
    if (g_window) {
        TRouteDiffExecute* old = g_window.data();
        // Emptied before the close, so that doClose of the old window no longer matches g_window.
        // doClose also empties OrderID and NoticeID in the shared context, so values written there
        // before an old window closes are lost.
        g_window.clear();
        old->close();
        delete old;
    }
    g_window = new TRouteDiffExecute;
    return g_window.data();
}

// Rebuilds dx_main from scratch, fields included, so earlier rows and choices are dropped. The
// passed set is walked with its own cursor and is left at its end.
void TRouteDiffExecute::loadOffered(kv::DataSet& lines)
{
    dx_main->close();
    dx_main->clearFields();
    const auto field = [this](const char* name, kv::FieldType type, int size = 0) {
        dx_main->addDataField(QString::fromLatin1(name), type, size);
    };
    field("zt", kv::FieldType::String, 1);
    for (const char* name :
         {"ProductID", "ProductName", "SpProperty1", "SpProperty2", "GG1MC", "GG2MC", "Remark", "BusinessWayID"})
        field(name, kv::FieldType::String, 60);
    for (const char* name : {"sl", "sl1", "sl2", "sl3", "sl4", "kys", "SPXH"})
        field(name, kv::FieldType::Int32);
    for (const char* name : {"zk", "dj", "bzj", "je", "bzje"})
        field(name, kv::FieldType::Float);
    dx_main->createDataSet();
    // Keeps bound controls from following each appended row; the matching enableControls comes
    // after the cursor is back on the first row.
    dx_main->disableControls();
    for (lines.first(); !lines.eof(); lines.next()) {
        dx_main->append();
        dx_main->fieldByName(u"zt").setString(QStringLiteral("0"));
        for (const auto& [to, from] :
             {std::pair{"ProductID", "ProductID"}, std::pair{"ProductName", "ProductName"},
              std::pair{"SpProperty1", "SpProperty1"}, std::pair{"SpProperty2", "SpProperty2"},
              std::pair{"GG1MC", "GG1MC"}, std::pair{"GG2MC", "GG2MC"}, std::pair{"Remark", "Remark"},
              std::pair{"BusinessWayID", "BusinessWayID"}, std::pair{"SPXH", "SPXH"}, std::pair{"zk", "ZK"},
              std::pair{"dj", "DJ"}, std::pair{"bzj", "BZJ"}, std::pair{"je", "JE"}, std::pair{"bzje", "BZJE"}})
            dx_main->fieldByName(to).setValue(lines.fieldByName(from).value());
        // Quantities arrive as floats and are cut towards zero, so 5.9 becomes 5.
        const int sl = int(lines.fieldByName(u"SL").asFloat());
        const int sl3 = int(lines.fieldByName(u"SL3").asFloat());
        dx_main->fieldByName(u"sl").setInteger(sl);
        dx_main->fieldByName(u"sl1").setInteger(int(lines.fieldByName(u"SL1").asFloat()));
        dx_main->fieldByName(u"sl2").setInteger(int(lines.fieldByName(u"SL2").asFloat()));
        dx_main->fieldByName(u"sl3").setInteger(sl3);
        // The open quantity is derived here, not read from the source: a difference of 10 with 4
        // executed leaves 6. appendRowLine later puts this figure on the new bill.
        dx_main->fieldByName(u"sl4").setInteger(sl - sl3);
        dx_main->post();
    }
    // Passes rows whose zt is "1"; rows loaded above start with "0", so none passes until it is
    // marked. The handler captures a field of the set just built, which is why it is set again on
    // each load.
    dx_main->setOnFilterRecord([zt = dx_main->fieldByName(u"zt")](kv::DataSet&) { return zt.asString() == u"1"; });
    dx_main->first();
    dx_main->enableControls();
}

void TRouteDiffExecute::doShow()
{
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    // A failure to draw the number is swallowed so that the window still appears; NewNumber is
    // then not assigned here.
    try {
        NewNumber = CallGetOutNumber(QStringLiteral("QC") + DiffContext().DM1.trimmed());
    } catch (const std::exception&) {
    }
}

void TRouteDiffExecute::doClose(kv::CloseAction& action)
{
    DiffContext().OrderID.clear();
    DiffContext().NoticeID.clear();
    // create() may already have emptied the pointer or set it to a newer window, so it is cleared
    // only when it still names this one.
    if (g_window == this)
        g_window.clear();
    action = kv::CloseAction::Free;
}

// Returns an empty target for an unknown SourceTable. When an unsaved bill is in the way it shows
// the refusal and throws EAbort, so no target is returned and that bill is left alone.
kv::ExecuteTarget TRouteDiffExecute::target() const
{
    const Family* family = familyOf(SourceTable);
    if (family == nullptr)
        return {};
    const int option = cxComboBox1->currentIndex();
    const bool scrap = option == 2;
    // The first open bill form of the family with an unsaved bill refuses.
    for (kv::Form* form : kv::Form::forms()) {
        const QString name = QString::fromLatin1(form->metaObject()->className());
        const bool isScrap = name == QLatin1String(family->scrap);
        const bool isAdjustment = name == QLatin1String(family->adjustment);
        if ((isScrap || isAdjustment) && editingBill(form)) {
            // Picks the text by which form was met: the first column is for the form of the other
            // type than the one about to open. Scrapping while an adjustment is being edited gives
            // busy[1][0]; scrapping while a scrap bill is being edited gives busy[1][1].
            const bool first = scrap ? isAdjustment : isScrap;
            refuse(QString::fromUtf8(family->busy[scrap ? 1 : 0][first ? 0 : 1]));
            throw kv::EAbort();
        }
    }
    // Adjusting the sender has one more condition: the active child window must not hold a bill in
    // edit, whatever its family. Without a host or an active child the check passes.
    if (option == 0) {
        kv::MdiHost* host = kv::application().mdiHost();
        if (kv::Form* active = host != nullptr ? host->activeMdiChild() : nullptr; editingBill(active)) {
            refuse(QStringLiteral("当前渠道配货通知单正处于编辑状态，操作被取消！"));
            throw kv::EAbort();
        }
    }
    return {QString::fromLatin1(scrap ? family->scrap : family->adjustment)};
}

// SourceTable must name a known family, because family is dereferenced here; target() answers an
// unknown name with an empty target.
void TRouteDiffExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    const TDiffContext& d = DiffContext();
    const Family* family = familyOf(SourceTable);
    const int option = cxComboBox1->currentIndex();
    const bool scrap = option == 2;
    const auto text = [&header](const char* field, const QString& value) {
        header.fieldByName(field).setString(value);
    };
    // appendRowLine writes the same number to DJBH of each line, which ties the lines to this
    // header.
    text("djbh", NewNumber);
    text("DJRQ", today);
    text("ZDRQ", today);
    text("QDDM", d.QDDM);
    text("zdr", d.ZDR);
    text("OrderID", d.OrderID);
    text("NoticeID", d.NoticeID);
    text("SingleID", d.SingleID);
    header.fieldByName(u"spare5").setFloat(d.Spare5);
    text("Remark", d.Remark);
    // The number of the source difference; the linked lookups in ScrapKinds.cpp follow spare3 from
    // the bill back to that difference.
    text("spare3", d.DJBH);
    text("spare1", QStringLiteral("0"));
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setInteger(0);
    // Both families write to the same bill tables, and this value is what the kindCondition of
    // each bill form selects by: "0" for channel, "1" for shop.
    text("DJLX", QLatin1String(family->kind));
    if (scrap) {
        text("DM1", d.DM1);
        text("DM2", d.DM2);
        text("DM3", d.DM3);
        text("DJGL", QLatin1String(family->kind) == QLatin1String("0") ? d.DJBH : QStringLiteral("0"));
        text("SPARE4", QStringLiteral("1"));
        return;
    }
    // The index becomes a code starting at 1: sender 0 gives 1, acceptor 1 gives 2. SPARE4 takes
    // the same code as text.
    header.fieldByName(u"spare9").setInteger(option + 1);
    text("SPARE4", QString::number(option + 1));
    // The first two letters of the source number tell its type: QR or PR is a return, QS or PS a
    // delivery. With another prefix the method ends below and DM1 to DM3 are not written.
    const QString source = d.SingleID.trimmed().toUpper().left(2);
    const bool ret = source == QLatin1String("QR") || source == QLatin1String("PR");
    const bool delivery = source == QLatin1String("QS") || source == QLatin1String("PS");
    if (!ret && !delivery)
        return;
    // A return keeps its parties when the sender is adjusted, a delivery when the acceptor is.
    const bool keep = (ret && option == 0) || (delivery && option == 1);
    // For a QS delivery, adjusting the sender swaps the parties (DM1 takes d.DM2) and adjusting
    // the acceptor keeps them; for a QR return it is the other way round.
    text("DM1", keep ? d.DM1 : d.DM2);
    text("DM2", keep ? d.DM2 : d.DM1);
    text("DM3", d.DM3);
}

void TRouteDiffExecute::targetShown(TPeihuoDiffBaseFrm& window)
{
    window.DBGridEh1->setEnabled(false);
    window.controlButtons();
}

void TRouteDiffExecute::made(TPeihuoDiffBaseFrm& window)
{
    window.controlButtons();
    // appendRowLine copies DJ, BZJ and ZK but no JE or BZJE, so the amounts must be worked out
    // once the lines are in.
    window.RecalcLineAmounts();
}

// Method 2 is the scrap, whose lines need the ScrapListMX layout that the constructor opened in
// TempCDS2.
kv::DataSet* TRouteDiffExecute::chosenLines(int method) const { return method == 2 ? TempCDS2 : TempCDS1; }

// Copies the current row of dx_main, so the caller must have placed the cursor on the wanted line.
void TRouteDiffExecute::appendRowLine(kv::DataSet& set)
{
    kv::DataSet& row = *dx_main;
    const int open = row.fieldByName(u"sl4").asInteger();
    set.append();
    set.fieldByName(u"DJBH").setString(NewNumber);
    for (const auto& [to, from] :
         {std::pair{"SPXH", "SPXH"}, std::pair{"BusinessWayID", "BusinessWayID"}, std::pair{"ProductID", "ProductID"},
          std::pair{"SpProperty1", "SpProperty1"}, std::pair{"SpProperty2", "SpProperty2"}, std::pair{"BZJ", "bzj"},
          std::pair{"DJ", "dj"}, std::pair{"ZK", "zk"}, std::pair{"Remark", "Remark"}})
        set.fieldByName(to).setValue(row.fieldByName(from).value());
    // The new line starts by settling the whole open quantity: with sl4 = 6 both SL and SL1 become
    // 6, while SL2 and SL3 start at 0.
    set.fieldByName(u"SL").setInteger(open);
    set.fieldByName(u"SL1").setInteger(open);
    set.fieldByName(u"SL2").setInteger(0);
    set.fieldByName(u"SL3").setInteger(0);
    set.post();
}

KV_REGISTER_CLASS(TRouteDiffExecute)
