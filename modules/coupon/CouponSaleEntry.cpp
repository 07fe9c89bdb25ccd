/*
 * Fills and empties the line set of a coupon sale document and its two limit sets, one for dealers
 * and one for products. Coupons come from a chosen set, from a scanned number or as blank lines,
 * and all three ways go through appendLine, which numbers the line and leaves the posting to its
 * caller. The limit panel's buttons call the pick and delete methods here. A CouponSaleEntry works
 * through pointers to the form's sets, so the short-lived copies the panel obtains change the same
 * data as the form.
 */
#include "CouponSaleEntry.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CouSelCustomerfrmUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "TMProductTermUnit.h"

QString CouponSaleEntry::number() const { return main->fieldByName(u"DJBH").asString().trimmed(); }

// Only the text 0 turns amount printing off; an empty field counts as on.
bool CouponSaleEntry::amountPrinting() const { return main->fieldByName(u"JEPrintIF").asString() != u"0"; }

bool CouponSaleEntry::hasLines() const { return delta->isActive() && !delta->isEmpty(); }

// Compares trimmed texts without regard to case, so ab1 matches a line with AB1. Rows are read by
// index, which leaves the current record of the lines where it is.
bool CouponSaleEntry::holds(const QString& coupon) const
{
    if (!delta->isActive())
        return false;
    const int index = delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < delta->recordCount(); ++row)
        if (delta->valueAt(row, index).toString().trimmed().compare(coupon, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void CouponSaleEntry::appendLine(const QString& coupon, const QVariant& begin, const QVariant& end,
                                 const QVariant& amount)
{
    int highest = 0;
    const int index = delta->fieldByName(u"MXBH").index();
    for (int row = 0; row < delta->recordCount(); ++row)
        highest = std::max(highest, delta->valueAt(row, index).toInt());
    // The record stays open for editing on return, so a caller can set more fields before it
    // posts.
    delta->append();
    delta->fieldByName(u"DJBH").setString(number());
    delta->fieldByName(u"MXBH").setInteger(highest + 1);
    if (!coupon.isEmpty())
        delta->fieldByName(u"CouponsID").setString(coupon);
    delta->fieldByName(u"BeginDate").setValue(begin);
    delta->fieldByName(u"EndDate").setValue(end);
    delta->fieldByName(u"JE").setValue(amount);
}

void CouponSaleEntry::appendCoupon(const QString& coupon, const QVariant& begin, const QVariant& end,
                                   const QVariant& amount, bool headerAmount)
{
    // With headerAmount the line takes the header's end date and amount and begins at midnight of
    // the server's current date; the begin, end and amount passed in are then ignored.
    if (headerAmount)
        appendLine(coupon, QDateTime(GetServerDate(), QTime(0, 0)), main->fieldByName(u"EndData").value(),
                   main->fieldByName(u"JE").value());
    else
        appendLine(coupon, begin, end, amount);
    delta->post();
}

void CouponSaleEntry::addChosen(kv::DataSet& chosen, bool headerAmount)
{
    // The check runs against the lines as they grow, so a coupon that occurs twice in the chosen
    // set is added once.
    for (chosen.first(); !chosen.eof(); chosen.next()) {
        const QString coupon = chosen.fieldByName(u"CouponsID").asString().trimmed();
        if (!holds(coupon))
            appendCoupon(coupon, chosen.fieldByName(u"BeginDate").value(), chosen.fieldByName(u"EndDate").value(),
                         chosen.fieldByName(u"JE").value(), headerAmount);
    }
}

void CouponSaleEntry::scanCoupon(QLineEdit& edit, const QString& view, bool headerAmount)
{
    const QString coupon = edit.text().trimmed();
    kv::DataSet rows;
    // The coupon must also belong to the dealer in the header's CKDM; one held by another dealer
    // is reported like an unknown one.
    if (!FindSaleCoupon(view, coupon, main->fieldByName(u"CKDM").asString().trimmed(), rows)) {
        kv::messageBox(QStringLiteral("对不起，券号不存在或已使用！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        edit.clear();
    } else if (!holds(coupon)) {
        // The stored number is the one from the server, not the typed text. A coupon already among
        // the lines reaches neither branch: nothing is added and its text stays in the box.
        appendCoupon(rows.fieldByName(u"CouponsID").asString().trimmed(), rows.fieldByName(u"BeginDate").value(),
                     rows.fieldByName(u"EndDate").value(), rows.fieldByName(u"JE").value(), headerAmount);
        edit.clear();
    }
    // Enabling comes before the focus because a disabled widget can't take it. Both happen
    // whatever the outcome, ready for the next scan.
    edit.setEnabled(true);
    edit.setFocus();
}

void CouponSaleEntry::addBlankLines(int count)
{
    // Bound controls are held off while the lines are added and released once at the end. A count
    // of zero or less adds nothing.
    delta->disableControls();
    for (int i = 0; i < count; ++i) {
        // The empty coupon makes appendLine leave CouponsID unset. Each line is posted before the
        // next is begun, so the numbers run on.
        appendLine(QString(), main->fieldByName(u"BeginData").value(), main->fieldByName(u"EndData").value(),
                   main->fieldByName(u"JE").value());
        delta->fieldByName(u"UseState").setString(QStringLiteral("0"));
        delta->fieldByName(u"UseStateName").setString(QStringLiteral("未打印金额"));
        delta->post();
    }
    delta->enableControls();
}

void CouponSaleEntry::deleteAllLines()
{
    // The state is tested again before each deletion, so an inactive or empty set ends the loop at
    // once.
    while (delta->isActive() && !delta->isEmpty()) {
        delta->last();
        delta->deleteRecord();
    }
}

namespace {

// The codes of a set's field, each quoted and followed by a comma.
QString quotedCodes(kv::DataSet& set, const char16_t* field)
{
    // Two codes give two quoted texts with a comma after each, the last included. An inactive or
    // empty set gives an empty text, so nothing is excluded in the picker.
    QString codes;
    if (!set.isActive())
        return codes;
    const int index = set.fieldByName(field).index();
    for (int row = 0; row < set.recordCount(); ++row)
        codes += quotedSql(set.valueAt(row, index).toString().trimmed()) + u',';
    return codes;
}

// Copies the code in field from of each chosen record into field to of a new limit. Duplicates
// aren't checked here; the callers keep them out by telling the picker which codes are already
// present.
void appendLimits(kv::DataSet& limits, const QString& number, kv::DataSet& chosen, const char16_t* from,
                  const char16_t* to)
{
    for (chosen.first(); !chosen.eof(); chosen.next()) {
        limits.append();
        limits.fieldByName(u"DJBH").setString(number);
        limits.fieldByName(to).setString(chosen.fieldByName(from).asString().trimmed());
        limits.post();
    }
}

} // namespace

void CouponSaleEntry::pickDealerLimits()
{
    // The chosen records are read from the picker's own set, so the picker has to live until
    // appendLimits is done. The exclusions are set before it is shown.
    TCouSelCustomerfrm picker;
    picker.ExcludedCodes = quotedCodes(*wdLimit, u"UseCKDM");
    if (picker.showModal() == kv::mrOk && picker.cds_Select->recordCount() > 0)
        appendLimits(*wdLimit, number(), *picker.cds_Select, u"CustomerID", u"UseCKDM");
}

void CouponSaleEntry::pickProductLimits()
{
    TTMProductTerm picker;
    picker.ExcludedProducts = quotedCodes(*spLimit, u"ProductID");
    // Cancelling, or confirming with nothing selected, leaves the limits unchanged. The code field
    // has the same name on both sides here, unlike the dealers' CustomerID and UseCKDM.
    if (picker.showModal() == kv::mrOk && picker.cds_Select->recordCount() > 0)
        appendLimits(*spLimit, number(), *picker.cds_Select, u"ProductID", u"ProductID");
}

void CouponSaleEntry::deleteLimit(kv::DataSet& limits, bool all)
{
    // Tested before the question, so the user isn't asked to confirm when there is nothing to
    // delete.
    if (!limits.isActive() || limits.isEmpty())
        return;
    const QString question = all ? QStringLiteral("当前记录明细将全部被删除，请确认是否继续")
                                 : QStringLiteral("当前记录选中的明细将被删除，请确认是否继续");
    if (kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) != kv::mrYes)
        return;
    // Without all, only the current record goes, which is the row selected in the bound grid.
    if (!all) {
        limits.deleteRecord();
        return;
    }
    while (!limits.isEmpty()) {
        limits.last();
        limits.deleteRecord();
    }
}

// On true, rows is open on the match and the caller reads the coupon's dates and amount from it.
bool FindSaleCoupon(const QString& view, const QString& coupon, const QString& dealer, kv::DataSet& rows)
{
    OpenServerQuery(QStringLiteral("select * from ") + view + QStringLiteral(" where CouponsID=") + quotedSql(coupon)
                        + QStringLiteral(" and INCKDM=") + quotedSql(dealer),
                    QString(), rows);
    return !rows.isEmpty();
}

void CreateCouponLimitSets(QObject* owner, kv::DataSet* dealers, kv::DataSet* products, kv::DataSet*& wdLimit,
                           kv::DataSet*& spLimit)
{
    wdLimit = new kv::DataSet(QStringLiteral("ado_wdlimit"), owner);
    spLimit = new kv::DataSet(QStringLiteral("ADO_splimit"), owner);
    // The names are looked up, not stored: UseCKDM is matched with CustomerID among the dealers
    // and CustomerName is shown. That is why appendLimits needs to write only the code.
    wdLimit->addLookupField(QStringLiteral("UseCKMC"), kv::FieldType::String, 30, dealers, QStringLiteral("UseCKDM"),
                            QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    spLimit->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 50, products,
                            QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
}

CouponLimitPanel BuildCouponLimitPanel(QWidget* parent, bool operations, const std::function<CouponSaleEntry()>& entry,
                                       const std::function<bool()>& editing)
{
    CouponLimitPanel p;
    p.Panel3 = new QWidget(parent);
    p.Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* limits = new QHBoxLayout(p.Panel3);
    limits->setContentsMargins(0, 0, 0, 0);
    // entry is already called while the panel is built, and the grids are bound to the sets it
    // returns, so both limit sets must exist by then.
    const CouponSaleEntry sets = entry();
    // One record describes one limit group. The double pointers lead to members of p, which the
    // loop below fills as it creates the widgets.
    struct Group {
        const char* caption;
        const char* operations;
        kv::DataGrid** grid;
        const char* gridName;
        kv::DataSet* set;
        const char* code;
        const char* codeTitle;
        const char* name;
        const char* nameTitle;
        QToolButton** pick;
        const char* pickName;
        const char* pickCaption;
        QToolButton** one;
        const char* oneName;
        QToolButton** all;
        const char* allName;
        bool dealers;
    };
    const Group groups[] = {
        {"经销商限制", "经销商操作", &p.RzDBGrid1, "RzDBGrid1", sets.wdLimit, "UseCKDM", "经销商代码", "UseCKMC",
         "经销商名称", &p.RzBitBtn15, "RzBitBtn15", "经销商选择", &p.RzBitBtn16, "RzBitBtn16", &p.RzBitBtn14,
         "RzBitBtn14", true},
        {"商品限制", "商品操作", &p.RzDBGrid2, "RzDBGrid2", sets.spLimit, "ProductID", "商品代码", "ProductName",
         "商品名称", &p.RzBitBtn9, "RzBitBtn9", "商品选择", &p.RzBitBtn10, "RzBitBtn10", &p.RzBitBtn8, "RzBitBtn8",
         false},
    };
    const auto button = [](QWidget* owner, QBoxLayout* row, QToolButton** b, const char* name, const char* caption) {
        *b = new QToolButton(owner);
        (*b)->setObjectName(QString::fromLatin1(name));
        (*b)->setText(QString::fromUtf8(caption));
        row->addWidget(*b);
    };
    for (const Group& g : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(g.caption), p.Panel3);
        auto* boxLayout = new QVBoxLayout(box);
        *g.grid = new kv::DataGrid(QString::fromLatin1(g.gridName), box);
        (*g.grid)->setReadOnly(true);
        (*g.grid)->setRowSelect(true);
        (*g.grid)->setDataSet(g.set);
        (*g.grid)->addColumn(QString::fromLatin1(g.code), QString::fromUtf8(g.codeTitle), 90);
        (*g.grid)->addColumn(QString::fromLatin1(g.name), QString::fromUtf8(g.nameTitle), 120);
        boxLayout->addWidget(*g.grid, 1);
        QWidget* owner = box;
        // With operations the buttons sit in a titled box of their own under the grid; otherwise
        // their row goes straight into the group's layout.
        if (operations) {
            owner = new QGroupBox(QString::fromUtf8(g.operations), box);
            boxLayout->addWidget(owner);
        }
        auto* row = new QHBoxLayout;
        if (operations)
            owner->setLayout(row);
        else
            boxLayout->addLayout(row);
        button(owner, row, g.pick, g.pickName, g.pickCaption);
        button(owner, row, g.one, g.oneName, "删除明细");
        button(owner, row, g.all, g.allName, "全部删除");
        // Copied to a local because the click handlers outlive the groups table that g refers to.
        const bool dealers = g.dealers;
        // The handlers keep copies of entry and editing and call them at each click, so they see
        // the form's state at that moment. Whatever the two functions refer to must last as long
        // as the buttons.
        kv::connect(*g.pick, &QToolButton::clicked, p.Panel3, [entry, editing, dealers] {
            if (!editing())
                return;
            if (dealers)
                entry().pickDealerLimits();
            else
                entry().pickProductLimits();
        });
        // The pairs give the single-delete button false and the delete-all button true. They are
        // formed after the buttons are created, since the pointers they read are set only then.
        for (const auto& [b, all] : {std::pair{*g.one, false}, std::pair{*g.all, true}})
            kv::connect(b, &QToolButton::clicked, p.Panel3, [entry, editing, dealers, all = all] {
                if (editing())
                    CouponSaleEntry::deleteLimit(dealers ? *entry().wdLimit : *entry().spLimit, all);
            });
        limits->addWidget(box, 1);
    }
    return p;
}
