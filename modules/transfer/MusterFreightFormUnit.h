#pragma once

#include <functional>

#include <QPointer>
#include <QString>

#include "TransferFormUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class DBLookupCombo;
} // namespace kv

// What the manual and the automatic batch transfer windows share: the document's sets, the cached
// tables, and the state actions (delete, check, stop, execute with the judge's shortage window).
class TMusterFreightForm : public TTransferForm {
    Q_OBJECT
public:
    struct Options {
        QString executeMode; // the execution call's mode
        // Every server action run through serverAction: a failure but an abort is
        // "远程数据连接错误！"; else a failed delete call counts as the server's refusal.
        bool guardActions = false;
    };

    TMusterFreightForm(kv::DocumentKind kind, Options options);
    ~TMusterFreightForm() override;

    kv::DataSet* Cds_Inst;      // the transfer-in rows of the document
    kv::DataSet* cds_Instore_1; // its product lines
    kv::DataSet* Cds_InStore;   // the receiving warehouses of the current product line
    kv::DataSet* CDS_delta;     // the transfer-out rows of the document
    kv::DataSet* cds_CurrOutSt; // those of the current product line and receiving warehouse
    kv::DataSet* cds_ExeJudge;  // the execution judge's shortages
    kv::DataSet* TransferType;
    kv::DataSet* DeliveryType;
    kv::DataSet* BarCode;
    kv::DataGrid* cxGridPro = nullptr;
    kv::DataGrid* cxGridStore = nullptr;
    kv::DataGrid* cxGridOut = nullptr;
    kv::ButtonEdit* edtDate = nullptr;
    kv::DBLookupCombo* cbTransferType = nullptr;
    kv::DBLookupCombo* cbDeliveryType = nullptr;
    QLineEdit* edtTotalSL = nullptr;

    virtual void LoadData() = 0;
    void btnDeleteClick() override;
    void confirmClick() override;
    void StopClick() override;
    // The judge first: shortages open their list and nothing runs; else the server executes, then the
    // mark. The server marks the document itself, so a refused mark is retried safely.
    void ExecuteClick() override;

protected:
    struct HeaderStart {
        QVBoxLayout* right;
        QGroupBox* header;
        HeaderGrid grid;
    };
    // The frame with the list's filters, then the header's number, date and two type boxes; the
    // caller places the rest of the header and adds it to the right column.
    HeaderStart buildHeaderStart();
    // The box's button picks a day into the box and, while editing, into CDS_main's field (none: the
    // box alone).
    void pickDate(kv::ButtonEdit* box, const char* field);
    // The body, or with guardActions any failure but an abort shown as "远程数据连接错误！" and the
    // states applied again.
    void serverAction(const std::function<void()>& body);
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

private:
    // The flag, person and server date in the list row, after the server took the statement.
    bool setFlag(const QString& statement, const char* flag, const char* person, const char* time,
                 const QString& refusal);
    // Names the warehouses the document sends to themselves; the server executes no such document.
    void refuseSelfSenders(const QString& bill);

    Options m_options;
    QPointer<kv::Form> m_shortages; // bound to cds_ExeJudge: closed with this form
};
