#pragma once

#include <QObject>
#include <QString>

#include "RouteBaseUnit.h"

class QLineEdit;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataSet;
struct Bookmark;
} // namespace kv

// The line entry panel of a channel document (the tab "明细输入"): the product lookup with the
// dealer's prices, the product picker, the hand corrections of discount, unit price and amount, the
// panel's "保存" into the product's lines, the recomputation of a line whose quantity changes and
// the deletion of one line or of all lines of a product. The form owns it; what differs between
// the six kinds follows the kind's entry variant.
class TRouteLineEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(double KeptLineQuantity MEMBER KeptLineQuantity)
    Q_PROPERTY(QString KeptProductID MEMBER KeptProductID)
    Q_PROPERTY(QString CurrentProductID MEMBER CurrentProductID)
public:
    explicit TRouteLineEntry(TRouteBase* form);
    ~TRouteLineEntry() override;

    kv::ButtonEdit* cxButtonEdit1 = nullptr; // product code
    QLineEdit* cxTextEdit1 = nullptr;        // product name
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // quantity
    QLineEdit* cxTextEdit2 = nullptr;        // list price BZJ
    QLineEdit* cxTextEdit3 = nullptr;        // discount ZK
    QLineEdit* cxTextEdit4 = nullptr;        // unit price DJ
    QLineEdit* cxTextEdit5 = nullptr;        // amount JE
    QLineEdit* cxTextEdit6 = nullptr;        // remark
    QLineEdit* cxTextEdit7 = nullptr;        // cost price
    QLineEdit* cxTextEdit8 = nullptr;        // standard list price DFBZJ
    QLineEdit* cxTextEdit10 = nullptr;       // standard discount DFZK
    QLineEdit* cxTextEdit11 = nullptr;       // standard unit price DFJ
    QLineEdit* cxTextEdit12 = nullptr;       // standard amount DFJE
    QToolButton* RzBitBtn4 = nullptr;        // "保存"

    // The product of the last lookup (trimmed, in capitals) and its eight property values.
    QString CurrentProductID;
    QString SpProperty[8];
    // Delivery and return: the quantity of the current line; delivery: the product of "删商品".
    double KeptLineQuantity = 0;
    QString KeptProductID;

    void cxButtonEdit1KeyDown(int key);
    void cxButtonEdit1Exit();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown(int key);
    void cxTextEdit3KeyDown(int key);
    void cxTextEdit4KeyDown(int key);
    void cxTextEdit5KeyDown(int key);
    void cxTextEdit6KeyDown(int key);
    void RzBitBtn4Click();
    void BCDField8Change();
    void btnDeldeltaClick();
    void btndelMainClick();
    bool CustomerDefineSpPriceFilterRecord(kv::DataSet& prices);
    // The quantity Enter: the size/colour matrix of the panel's product.
    void OpenProductDelta();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Member = TRouteFormKind::Entry;
    TRouteBase* m_form;
    Member m_member;
    bool m_inLookup = false; // the Enter lookup moves the focus itself

    bool editing() const;
    bool dealerAndStorageChosen();
    void refreshState();
    void lookup(bool leaving);
    void preferentialSet(const kv::Bookmark& product);
    bool specialPrice(QString& priceColumn, QString& discount);
    void standardSet(bool leaving);
    void clearPanel();
    void restoreLineFilter();
    void liftProductFilter();
    bool locateProductLine(const QString& code);
    void saveLines();
    void quantityChanged();
    void hookQuantityField();
};
