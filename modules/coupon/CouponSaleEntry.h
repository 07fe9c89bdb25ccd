#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace kv {
class DataSet;
}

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
    // The current row of a limit set after its question, or all its rows.
    static void deleteLimit(kv::DataSet& limits, bool all);
};

// The view row of a scanned coupon of the dealer (view VIW_SELL_COUPONS or VIW_SELL_COUPONS1); false
// when there is none.
bool FindSaleCoupon(const QString& view, const QString& coupon, const QString& dealer, kv::DataSet& rows);
