/*
 * Adapts the shared execution window to production receipts, return notices and returns. The
 * target kind picks the lines' query when the window is made and later steers the quantities in
 * appendLine and the link fields in writeHeader, so it must not change in between. openSources
 * fills the list of source documents, and ticked rows of dx_main are copied into two parallel
 * buffers, TempCDS1 with the open quantity and TempCDS2 with zero. The mode in cxComboBox1 then
 * decides which buffer, if either, the new document takes.
 */
#include "FrmExeInU.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/DataGrid.h"

namespace {

const QString kReturnNotice = QStringLiteral("生产退货通知单");

// The return notice reads a receipt's lines not yet returned in full (SL3); the others a notice's
// lines not yet executed in full (SL1).
TFrmExeKind inKind(const QString& targetKind)
{
    // Evaluated from the argument, because this runs before the base object exists and so before
    // TargetKind is set.
    const bool returns = targetKind == kReturnNotice;
    TFrmExeKind k;
    k.formName = QStringLiteral("FrmExeIn");
    k.billColumns = {{"DJBH", "单据编号"}, {"DJRQ", "单据日期"}};
    k.billPartyField = QStringLiteral("processorcode");
    // Both variants deliver the same aliases, sl3 for the open and sl1 for the taken quantity, so
    // the grid and appendLine need no case of their own. For a return notice, SL 10 and SL3 4 give
    // sl3 6 and sl1 4.
    k.linesHead = returns ? QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,(A.SL-A.SL3) sl3,A.SL3 sl1,  "
                                           "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                                           "A.SPXH,A.Remark,A.dj,A.bzj")
                          : QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,(A.SL-A.SL1) sl3,A.SL1,  "
                                           "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                                           "A.SPXH,A.Remark,A.dj,A.bzj");
    // The left joins keep a line in the list even when its product, colour or size has no master
    // record. The alias A given to the view here is the one the select list, the number column and
    // the condition refer to.
    k.linesJoin = QStringLiteral(" A left join splist B on A.ProductID=B.ProductID left join Guige1 C on "
                                 "A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM ");
    k.linesNumber = QStringLiteral("A.djbh");
    // A null taken quantity counts as zero, so a line never touched before passes the test as long
    // as its SL is above zero.
    k.linesCondition = returns ? QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL3,0)")
                               : QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL1,0)");
    k.lineColumns = {{"ProductID", "商品代码"},
                     {"ProductName", "商品名称"},
                     {"SpProperty1", "颜色"},
                     {"GG1MC", "颜色名称"},
                     {"SpProperty2", "尺码"},
                     {"GG2MC", "尺码名称"},
                     {"sl", "数量"},
                     {"sl1", "执行数"},
                     {"sl3", "未执行数"},
                     {"SPXH", "序号"},
                     {"dj", "批次成本价"},
                     {"bzj", "参考成本价"},
                     {"Remark", "备注"}};
    // Hidden but still selected, since appendLine copies these four fields from the row into the
    // buffers.
    k.hiddenColumns = {QStringLiteral("SPXH"), QStringLiteral("dj"), QStringLiteral("bzj"), QStringLiteral("Remark")};
    k.noticedColumn = QStringLiteral("sl1");
    return k;
}

} // namespace

TFrmExeIn::TFrmExeIn(const QString& targetKind) : TFrmExeBase(inKind(targetKind))
{
    TargetKind = targetKind;
    auto* bottom = RzBitBtn1->parentWidget();
    auto* label = new QLabel(QStringLiteral("生成方式："), bottom);
    cxComboBox1 = new QComboBox(bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")});
    // The label and the box go directly before the OK button: with OK at index 3 they take 3 and
    // 4, and OK moves to 5.
    const int at = bottomBar->indexOf(RzBitBtn1);
    bottomBar->insertWidget(at, label);
    bottomBar->insertWidget(at + 1, cxComboBox1);
    // The colour and size columns as the company names them.
    if (kv::MainWindow* main = kv::mainWindow()) {
        kv::DataSet& information = main->information();
        if (information.isActive() && !information.isEmpty())
            for (const auto& [field, name] : {std::pair{"SpProperty1", "GG1mc"}, std::pair{"SpProperty2", "GG2mc"}}) {
                const int column = cxGrid1DBTableView1->columnOfField(QString::fromLatin1(field));
                const QString title = information.fieldByName(QString::fromLatin1(name)).asString().trimmed();
                // An empty name or a missing column leaves the fixed title from inKind in place.
                if (column >= 0 && !title.isEmpty())
                    cxGrid1DBTableView1->setColumnTitle(column, title);
            }
    }
    // A return notice takes the open quantities.
    if (targetKind == kReturnNotice) {
        // Index 2 makes needsTicks true and chosenLines return TempCDS1; the disabled box keeps it
        // that way. For the other kinds the box starts at index 0, the blank document.
        cxComboBox1->setCurrentIndex(2);
        cxComboBox1->setEnabled(false);
    }
}

TFrmExeIn::~TFrmExeIn() = default;

bool TFrmExeIn::openSources(const QString& sql)
{
    // While Loading is set, the scroll events raised by opening the list do not read any lines.
    // The flag is cleared on failure too, or later selections would go on being ignored.
    Loading = true;
    try {
        OpenServerQuery(sql, QString(), *cds_Bill);
    } catch (...) {
        Loading = false;
        throw;
    }
    Loading = false;
    return !cds_Bill->isEmpty();
}

// Both buffers are filled at every tick, so the mode can still be changed after ticking without
// collecting the lines again.
QList<kv::DataSet*> TFrmExeIn::preparedSets() const { return {TempCDS1, TempCDS2}; }

// A blank document takes no lines, so mode 0 lets OK through with nothing ticked. This has to
// agree with chosenLines, which returns null for that mode.
bool TFrmExeIn::needsTicks() const { return cxComboBox1->currentIndex() != 0; }

kv::DataSet* TFrmExeIn::chosenLines() const
{
    switch (cxComboBox1->currentIndex()) {
    case 1: return TempCDS2;
    case 2: return TempCDS1;
    default: return nullptr;
    }
}

// Appends the current row of dx_main to one buffer and posts it. The buffer is recognised by its
// address, so a set other than TempCDS1 gets quantity zero.
void TFrmExeIn::appendLine(kv::DataSet& set)
{
    kv::DataSet& row = *dx_main;
    const int open = row.fieldByName(u"sl3").asInteger();
    const bool quantity = &set == TempCDS1;
    const bool returnNotice = TargetKind == kReturnNotice;
    // SL, SL1, SL2 by target kind: the quantity buffer takes the open quantity, the zero buffer none.
    const int sl = quantity ? open : 0;
    // With 4 open, a receipt or return gets SL 4, SL1 4, SL2 0 in the quantity buffer and 0, 4, 4
    // in the zero buffer. A return notice gets 4, 0, 4 and 0, 0, 4.
    const int sl1 = returnNotice ? 0 : open;
    const int sl2 = quantity && !returnNotice ? 0 : open;
    set.append();
    set.fieldByName(u"DJBH").setString(NewNumber);
    for (const char* name : {"SPXH", "ProductID", "SpProperty1", "SpProperty2", "Remark"})
        set.fieldByName(QString::fromLatin1(name)).setValue(row.fieldByName(QString::fromLatin1(name)).value());
    const double standard = row.fieldByName(u"bzj").asFloat();
    const double batch = row.fieldByName(u"dj").asFloat();
    set.fieldByName(u"SL").setInteger(sl);
    set.fieldByName(u"SL1").setInteger(sl1);
    set.fieldByName(u"SL2").setInteger(sl2);
    set.fieldByName(u"BZJ").setFloat(standard);
    set.fieldByName(u"DJ").setFloat(batch);
    // The amounts follow SL and not the open quantity, so they are zero in the zero buffer. With
    // SL 4, dj 9 and bzj 10, JE is 36 and BZJE 40.
    set.fieldByName(u"JE").setFloat(sl * batch);
    set.fieldByName(u"BZJE").setFloat(sl * standard);
    set.post();
}

// Appends the header row and fills it from the selected row of cds_Bill, which must therefore
// still be the document whose lines were ticked. The row is not posted here.
void TFrmExeIn::writeHeader(kv::DataSet& header)
{
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    kv::DataSet& source = *cds_Bill;
    header.append();
    header.fieldByName(u"DJBH").setString(NewNumber);
    header.fieldByName(u"DJRQ").setDateTime(today);
    header.fieldByName(u"QDDM").setString(source.fieldByName(u"qddm").asString().trimmed());
    header.fieldByName(u"ZDR").setString(kv::mainWindow()->UserName.trimmed());
    header.fieldByName(u"ZDRQ").setDateTime(today);
    header.fieldByName(u"DJGL").setString(source.fieldByName(u"djgl").asString().trimmed());
    header.fieldByName(u"DM1").setString(source.fieldByName(u"processorcode").asString().trimmed());
    header.fieldByName(u"DM2").setString(source.fieldByName(u"dm2").asString().trimmed());
    const QString number = source.fieldByName(u"djbh").asString().trimmed();
    QStringList flags;
    // A return notice refers to its source through OrderID, the other kinds through NoticeID. The
    // status flags differ as well, and the last branch serves any kind not named above it.
    if (TargetKind == kReturnNotice) {
        header.fieldByName(u"OrderID").setString(number);
        flags = {QStringLiteral("Checked"), QStringLiteral("Executed")};
    } else if (TargetKind == u"生产退货单") {
        header.fieldByName(u"NoticeID").setString(number);
        flags = {QStringLiteral("Send"), QStringLiteral("Executed"), QStringLiteral("Stop")};
    } else {
        header.fieldByName(u"NoticeID").setString(number);
        flags = {QStringLiteral("Acception"), QStringLiteral("Executed"), QStringLiteral("Stop")};
    }
    for (const QString& flag : flags)
        header.fieldByName(flag).setString(QStringLiteral("0"));
}
