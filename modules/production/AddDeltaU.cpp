/*
 * Lists a source document's lines and copies the double-clicked ones into the calling document.
 * Showing the window runs the source query into cds, removes the rows already matched by lines in
 * TempCDS2 and fills dx_main, which the grid displays. A double click flips the row's zt mark and
 * adds or deletes lines in TempCDS1, then refreshes the caller's CDS_delta, so the document
 * changes at once and not at OK. The caller has to set the source names, the target table and the
 * shared line sets before showing, because doShow reads them.
 */
#include "AddDeltaU.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "ProductInBaseU.h"

namespace {

// The source lines' query by the document's line table.
QString sourceQuery(const QString& target, const QString& source, const QString& number)
{
    // Whatever the source, the open quantity comes back as sl3, the executed one as sl1 and the
    // mark as zt with 0, so the grid and appendLine need not know which query ran.
    const QString quoted = quotedSql(number);
    // This source carries its own colour and size names and needs no joins. The open quantity is
    // measured against SL1: with SL1 10 and SL3 4, sl3 is 6 and sl1 is 4. Its price comes back as
    // bzj, and there is no dj column.
    if (target.compare(u"P_ProduceStorNotlistmx", Qt::CaseInsensitive) == 0)
        return QStringLiteral(" select '0' zt,ProductID,ProductName,SL,(SL1-isnull(SL3,0)) sl3,SL3 sl1,  Pcolorcode "
                              "SpProperty1,pcolorname GG1MC,psizecode SpProperty2,psizename GG2MC,  SPXH,price "
                              "bzj,(SL1-isnull(SL3,0))*price bzje from ")
               + source + QStringLiteral(" where djbh=") + quoted + QStringLiteral("  ");
    const QString joins = QStringLiteral(" A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on "
                                         "A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM ");
    if (target.compare(u"P_ProduceRetNotListMX", Qt::CaseInsensitive) == 0)
        return QStringLiteral(
                   " select '0' zt,A.ProductID,B.ProductName,A.SL,(A.SL-A.SL3) sl3,A.SL3 sl1,  "
                   "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.SPXH,A.Remark,A.dj,A.bzj from ")
               + source + joins + QStringLiteral("where A.djbh=") + quoted;
    // The query for the remaining line tables. SL1 is the executed quantity here, and a missing
    // value counts as 0: SL 10 with SL1 null leaves 10 open.
    return QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL1 SL2,  "
                          "(IsNull(A.SL,0)-IsNull(A.SL1,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC "
                          "GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
           + source + joins + QStringLiteral("where A.djbh=") + quoted + QLatin1Char(' ');
}

// Codes are compared and stored trimmed throughout, so padding cannot make two equal variants look
// different.
QString trimmed(kv::DataSet& set, const char16_t* field) { return set.fieldByName(field).asString().trimmed(); }

// A value of the row, 0 (or empty) where the source gives none.
QVariant valueOr(kv::DataSet& row, const char* field, const QVariant& none)
{
    // findField is used because the queries differ in their columns: dj, zk and Remark are not in
    // each of them, and a missing column has to give the default just as a null does.
    const kv::Field f = row.findField(QString::fromLatin1(field));
    return f.isValid() && !f.isNull() ? f.value() : none;
}

} // namespace

// Builds the window and its four sets, which are children of the form and go with it. The sets
// stay unopened here; TempCDS1 and TempCDS2 get their rows from outside.
TAddDelta::TAddDelta()
{
    setObjectName(QStringLiteral("AddDelta"));
    setCaption(QStringLiteral("通知单执行"));
    setFormStyle(kv::FormStyle::StayOnTop);
    resize(760, 440);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    cds = new kv::DataSet(QStringLiteral("cds"), this);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topBar = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topBar, top, cxTextEdit1, RzBitBtn3);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    DBGridEh1->addColumn(ExecuteCandidates::markColumn());
    const std::pair<const char*, const char*> columns[] = {
        {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"}, {"GG1MC", "颜色名称"},
        {"SpProperty2", "尺码"},   {"GG2MC", "尺码名"},         {"sl", "数量"},          {"sl1", "执行数"},
        {"sl3", "未执行数"}};
    for (const auto& [field, title] : columns)
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    DBGridEh1->setDataSet(dx_main);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* bottomBar = new QHBoxLayout(bottom);
    bottomBar->addStretch();
    ExecuteCandidates::addOkExit(*bottomBar, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, DBGridEh1, bottom);

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { DBGridEh1DblClick(); });
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    // Enter in the code box does the same as the 定位 button.
    kv::connect(cxTextEdit1, &QLineEdit::returnPressed, this, [this] { RzBitBtn3Click(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::centreOnScreen(*this);
}

TAddDelta::~TAddDelta() = default;

// On success TempCDS1 is left standing on the line found, and DBGridEh1DblClick relies on that
// when it deletes the record. On failure the set has been run to its end, so the earlier position
// is lost.
bool TAddDelta::locateHeld(const QString& product, const QString& colour, const QString& size)
{
    if (!TempCDS1->isActive())
        return false;
    for (TempCDS1->first(); !TempCDS1->eof(); TempCDS1->next())
        if (trimmed(*TempCDS1, u"ProductID") == product && trimmed(*TempCDS1, u"SpProperty1") == colour
            && trimmed(*TempCDS1, u"SpProperty2") == size)
            return true;
    return false;
}

void TAddDelta::doShow()
{
    OpenServerQuery(sourceQuery(TargetTable, SourceView, SourceNumber), QString(), *cds);
    // Each line the document holds takes one source row of its variant out of the offer.
    QList<int> held;
    if (TempCDS2->isActive()) {
        for (TempCDS2->first(); !TempCDS2->eof(); TempCDS2->next()) {
            const QString product = trimmed(*TempCDS2, u"ProductID");
            const QString colour = trimmed(*TempCDS2, u"SpProperty1");
            const QString size = trimmed(*TempCDS2, u"SpProperty2");
            // A source row already taken is passed over, so two document lines of one variant take
            // two different rows. If the source has only one such row, the second line takes
            // nothing.
            for (cds->first(); !cds->eof(); cds->next())
                if (!held.contains(cds->recNo()) && trimmed(*cds, u"ProductID") == product
                    && trimmed(*cds, u"SpProperty1") == colour && trimmed(*cds, u"SpProperty2") == size) {
                    held << cds->recNo();
                    break;
                }
        }
    }
    // Deletes from the highest row number down, because a deletion shifts the rows behind it. With
    // rows 2 and 5 held, removing 2 first would turn 5 into 4 and the wrong row would go.
    std::sort(held.begin(), held.end(), std::greater<>());
    for (int row : held) {
        cds->setRecNo(row);
        cds->deleteRecord();
    }
    ExecuteCandidates::fillList(*dx_main, *cds, QString(), [] {});
    cxTextEdit1->clear();
}

// Turns the current row of dx_main into a document line for its whole open quantity.
void TAddDelta::appendLine()
{
    kv::DataSet& row = *dx_main;
    const double open = row.fieldByName(u"sl3").asFloat();
    // For these two line tables the line starts with SL1 equal to the open quantity; for the
    // others SL1 starts at 0.
    const bool bill = TargetTable.compare(u"P_ProduceInStorageMX", Qt::CaseInsensitive) == 0
                      || TargetTable.compare(u"P_ProduceRetListMX", Qt::CaseInsensitive) == 0;
    // Prices the source does not give become 0, and the amounts below with them.
    const double dj = valueOr(row, "dj", 0).toDouble();
    const double bzj = valueOr(row, "bzj", 0).toDouble();
    TempCDS1->append();
    TempCDS1->fieldByName(u"DJBH").setString(DocumentNumber);
    // The default is an empty value here, so a missing SPXH stays null and does not turn into 0.
    TempCDS1->fieldByName(u"SPXH").setValue(valueOr(row, "SPXH", QVariant()));
    for (const char16_t* field : {u"ProductID", u"SpProperty1", u"SpProperty2"})
        TempCDS1->fieldByName(field).setString(trimmed(row, field));
    TempCDS1->fieldByName(u"SL").setFloat(open);
    TempCDS1->fieldByName(u"SL1").setFloat(bill ? open : 0);
    TempCDS1->fieldByName(u"SL2").setFloat(0);
    TempCDS1->fieldByName(u"BZJ").setFloat(bzj);
    TempCDS1->fieldByName(u"DJ").setFloat(dj);
    TempCDS1->fieldByName(u"ZK").setValue(valueOr(row, "zk", 0));
    // Amounts follow from the open quantity: 6 open at a dj of 12.5 gives a JE of 75.
    TempCDS1->fieldByName(u"JE").setFloat(open * dj);
    TempCDS1->fieldByName(u"BZJE").setFloat(open * bzj);
    TempCDS1->fieldByName(u"Remark").setValue(valueOr(row, "Remark", QVariant()));
    TempCDS1->post();
}

void TAddDelta::DBGridEh1DblClick()
{
    // TempCDS1 has to be open because it receives or loses the line; without it even the mark
    // stays unchanged.
    if (!dx_main->isActive() || dx_main->isEmpty() || !TempCDS1->isActive())
        return;
    // A set already in edit is left as it is.
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    kv::Field zt = dx_main->fieldByName(u"zt");
    const bool on = zt.asString() != u"1";
    zt.setString(on ? QStringLiteral("1") : QStringLiteral("0"));
    dx_main->post();
    const QString product = trimmed(*dx_main, u"ProductID");
    const QString colour = trimmed(*dx_main, u"SpProperty1");
    const QString size = trimmed(*dx_main, u"SpProperty2");
    if (on) {
        // A variant the document already holds gets no second line, so ticking another row of the
        // same variant only sets the mark.
        if (!locateHeld(product, colour, size))
            appendLine();
    } else {
        // locateHeld searches from the first line again after each deletion, so the loop ends only
        // when no line of the variant is left.
        while (locateHeld(product, colour, size))
            TempCDS1->deleteRecord();
    }
    if (Target)
        Target->CDS_delta->refresh();
}

void TAddDelta::RzBitBtn3Click()
{
    const QString code = cxTextEdit1->text().trimmed();
    if (code.isEmpty() || !dx_main->isActive())
        return;
    // The search moves the cursor. The old row is remembered so that a code not found leaves the
    // user where he was.
    const int at = dx_main->recNo();
    // Only a full match of the trimmed code counts, with case respected, and the first such row
    // becomes current.
    for (dx_main->first(); !dx_main->eof(); dx_main->next())
        if (trimmed(*dx_main, u"ProductID") == code)
            return;
    dx_main->setRecNo(at);
}

void TAddDelta::RzBitBtn1Click()
{
    // The lines are already in the document from the double clicks, so OK only brings the document
    // forward and redraws its lines.
    if (Target) {
        Target->activateWindow();
        Target->raise();
        if (!dx_main->isEmpty())
            Target->CDS_delta->refresh();
    }
    close();
}

void TAddDelta::RzBitBtn2Click()
{
    // Exit closes the offered list but takes nothing back: lines added by double clicks remain in
    // the document.
    dx_main->close();
    close();
}

// Clears the source names and has the form freed, so a caller must not use its pointer to this
// window after a close.
void TAddDelta::doClose(kv::CloseAction& action)
{
    SourceNumber.clear();
    SourceView.clear();
    action = kv::CloseAction::Free;
}
