#pragma once

#include <memory>

#include <QPointer>
#include <QString>

#include "kv/framework/SizeMatrixUnit.h"
#include "kv/rtl/Form.h"

class QPushButton;
class QTabWidget;

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// "商品明细输入": the size/colour matrix of one product over a document's lines, with "附加信息":
// two parties' stock and the product's earlier documents, each in the matrix's shape. The channel,
// shop and purchase dialogs state their pricing, their tab statements and how they differ.
class TInputProductDeltaBase : public kv::Form {
    Q_OBJECT
public:
    // The checks a caller switches on: a notice keeps to the second party's stock; a delivery or
    // a return keeps to its notice (and a delivery to its boxes).
    enum class CallerRule { None, Notice, Delivery, Return };

    struct Options {
        QString objectName;
        QString mainQueryName; // the tabs' query set
        QString snapshotFile;  // the lines' copy, relative to the program folder
        QString waitText;      // the wait window's text while a tab loads
        bool allowNegative = false;
        bool clearAllPages = false; // a tab load clears all three stock grids first
    };

    TInputProductDeltaBase(QWidget* owner, const Options& options);
    ~TInputProductDeltaBase() override;

    kv::StringGrid* StringGrid1 = nullptr; // the matrix
    kv::StringGrid* StringGrid2 = nullptr; // DM1's figures
    kv::StringGrid* StringGrid3 = nullptr; // DM2's figures
    kv::StringGrid* StringGrid4 = nullptr; // the earlier documents
    QWidget* Panel2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    kv::DataSet* ADO_SPGG1 = nullptr;
    kv::DataSet* ADO_SPGG2 = nullptr;
    kv::DataSet* Guige1 = nullptr; // the colour names, from the cache
    kv::DataSet* Guige2 = nullptr; // the size names, from the cache

    // False when the colour or the size cache failed to load at creation (logged; after a failed
    // colour load the sizes are not tried).
    bool cachesLoaded() const { return m_cachesLoaded; }

    TSizeMatrix& matrix() { return *m_matrix; }
    kv::DataSet* mainQuery() const { return m_main; }

    virtual void RzBitBtn1Click();
    virtual void RzBitBtn2Click();
    void RzBitBtn3Click();
    void PageControl1Change();

    // The condition of st_GetQueryDataFromServer as its second argument: each quote doubled once
    // inside the condition and once more as the argument's text.
    static QString nestedQuery(const QString& view, const QString& condition, const QString& kind);
    // " ckdm='W' and ProductID='P' and djrq<='D'  and stop <>1 and sl<>0 ", the codes quoted once.
    static QString stockCondition(const QString& storage, const QString& product, const QString& date);
    // " DM1='S' and ProductID='P' and djrq<='D'  and stop <>1 and sl<>0 ": the earlier documents.
    static QString historyCondition(const QString& party, const QString& product, const QString& date);

protected:
    struct Context {
        QString product;
        kv::DataSet* header = nullptr;
        kv::DataSet* lines = nullptr;
        QString party1;
        QString party1Name;
        QString party2;
        QString party2Name;
        QString historyCaption;
        CallerRule rule = CallerRule::None;
        QString writeErrorText; // empty: the matrix's own
    };
    // The lines detached from their controls and unfiltered, the snapshot taken, the tabs set up
    // and the matrix built over the product's colours and sizes.
    void prepareMatrix(const Context& context);
    const Context& context() const { return m_context; }
    QString headerText(const char* field) const;

    // Sets the prices and amounts of a line in edit whose SL was just set.
    virtual void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) = 0;
    // The statement of a tab (0 to 2); empty loads nothing.
    virtual QString pageSql(int page) = 0;
    // The tab "附加信息" opens on; none keeps the page.
    virtual QWidget* firstPage() const;

    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString checkCell(const TSizeMatrix::Cell& cell);

    Options m_options;
    QPointer<QWidget> m_owner; // the form the dialog opens centred on
    bool m_cachesLoaded = false;
    Context m_context;
    kv::DataSet* m_main = nullptr;
    std::unique_ptr<TSizeMatrix> m_matrix;
};
