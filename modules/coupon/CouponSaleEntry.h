#pragma once

#include <functional>

#include <QString>
#include <QVariant>

class QLineEdit;
class QToolButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The line and limit entry of a coupon sale on its record sets: the header, the lines and the dealer
// and product limits. The sale form and its wizard work through it on the same sets.
struct CouponSaleEntry {
    kv::DataSet* main = nullptr;
    kv::DataSet* delta = nullptr;
    kv::DataSet* wdLimit = nullptr;
    kv::DataSet* spLimit = nullptr;

    QString number() const;
    bool amountPrinting() const; // JEPrintIF is anything but "0"
    bool hasLines() const;
    // A line holds the coupon (letter case ignored).
    bool holds(const QString& coupon) const;
    // A new line after the highest number.
    void appendLine(const QString& coupon, const QVariant& begin, const QVariant& end, const QVariant& amount);
    // A coupon's line: its own amount and dates, or in an amount-printing sale the header's amount and
    // end with the server date as start.
    void appendCoupon(const QString& coupon, const QVariant& begin, const QVariant& end, const QVariant& amount,
                      bool headerAmount);
    // The picker's chosen coupons not yet on the lines, as appendCoupon takes them.
    void addChosen(kv::DataSet& chosen, bool headerAmount);
    // Count blank lines of the header's amount and validity, use state "0".
    void addBlankLines(int count);
    // Every line, the last first.
    void deleteAllLines();
    // The outlet picker without the present dealer limits; the chosen outlets appended.
    void pickDealerLimits();
    // The product term picker without the present product limits; the chosen products appended.
    void pickProductLimits();
    // The scanned coupon of the edit, of the dealer in the view: one unknown says "对不起，券号不存在或已使用！"
    // and clears the edit, one on the lines adds nothing and keeps the text, else a new line as
    // appendCoupon takes it and the edit cleared. The edit is enabled again and focused.
    void scanCoupon(QLineEdit& edit, const QString& view, bool headerAmount);
    // The current row of a limit set after its question, or all its rows.
    static void deleteLimit(kv::DataSet& limits, bool all);
};

// The view row of a scanned coupon of the dealer (view VIW_SELL_COUPONS or VIW_SELL_COUPONS1); false
// when there is none.
bool FindSaleCoupon(const QString& view, const QString& coupon, const QString& dealer, kv::DataSet& rows);

// The limit sets of a document: ado_wdlimit (DJBH, UseCKDM, the name UseCKMC from the dealers) and
// ADO_splimit (DJBH, ProductID, the name ProductName from the products), owned by owner.
void CreateCouponLimitSets(QObject* owner, kv::DataSet* dealers, kv::DataSet* products, kv::DataSet*& wdLimit,
                           kv::DataSet*& spLimit);

// The limit panel Panel3: "经销商限制" and "商品限制", each a grid (RzDBGrid1, RzDBGrid2) over its set and
// its buttons choose, delete one and delete all (RzBitBtn15, 16, 14 and RzBitBtn9, 10, 8), in a group
// of their own ("经销商操作", "商品操作") when operations is given. The buttons work through the entry
// entry() gives while editing() holds.
struct CouponLimitPanel {
    QWidget* Panel3 = nullptr;
    kv::DataGrid* RzDBGrid1 = nullptr;
    kv::DataGrid* RzDBGrid2 = nullptr;
    QToolButton* RzBitBtn15 = nullptr; // 经销商选择
    QToolButton* RzBitBtn16 = nullptr; // 删除明细
    QToolButton* RzBitBtn14 = nullptr; // 全部删除
    QToolButton* RzBitBtn9 = nullptr;  // 商品选择
    QToolButton* RzBitBtn10 = nullptr; // 删除明细
    QToolButton* RzBitBtn8 = nullptr;  // 全部删除
};
CouponLimitPanel BuildCouponLimitPanel(QWidget* parent, bool operations, const std::function<CouponSaleEntry()>& entry,
                                       const std::function<bool()>& editing);
