#pragma once

#include <optional>

#include <QString>

#include "kv/rtl/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class DataSet;
}

// How the goods of a transfer travel: the delivery type, the carrier and its number, the manual
// number and the arrival days, with the receiving warehouse's address. The caller sets the inputs
// (and may set the arrival days), shows it modally and after OK reads DeliveryInfo, the delivery
// type, the manual number and the courier number. Not registered.
class TMailInfo : public kv::Form {
    Q_OBJECT
public:
    TMailInfo();
    ~TMailInfo() override;

    // Inputs.
    QString TransferNo;
    QString ReceiverStorageID;
    QString DeliveryInfo; // "★由<sender>调入<receiver>"; on OK the parts entered are appended
    QString TransferTypeCode;
    QString DeliveryTypeText;
    kv::DataSet* StorageTable = nullptr; // the caller's warehouse table (StorageID, StorageName, FZR, ...)

    QString DeliveryTypeCode; // LXDM of the delivery type chosen

    QLineEdit* cxTextEdit1 = nullptr;  // transfer number
    QLineEdit* cxTextEdit2 = nullptr;  // receiving shop
    QLineEdit* cxTextEdit8 = nullptr;  // person
    QLineEdit* cxTextEdit7 = nullptr;  // telephone
    QLineEdit* cxTextEdit6 = nullptr;  // postal code
    QLineEdit* cxTextEdit5 = nullptr;  // address
    QLineEdit* cxTextEdit9 = nullptr;  // transfer type
    QComboBox* cxComboBox1 = nullptr;  // delivery type
    QComboBox* cxComboBox2 = nullptr;  // carrier
    QLineEdit* cxTextEdit3 = nullptr;  // free carrier name
    QLineEdit* cxTextEdit4 = nullptr;  // courier number
    QLineEdit* cxTextEdit11 = nullptr; // manual number
    QLineEdit* cxTextEdit10 = nullptr; // arrival days
    QLabel* lblCarrier = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblManual = nullptr;
    QWidget* CarrierArea = nullptr;  // both carrier panels
    QWidget* CarrierPanel = nullptr; // carrier and free name
    QWidget* NumberPanel = nullptr;  // courier number
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    kv::DataSet* DeliveryType = nullptr;
    kv::DataSet* DeliveryList = nullptr;

    void cxComboBox1PropertiesChange();
    void cxComboBox2PropertiesChange();
    void btnOKClick();
    void btnCancelClick();

protected:
    void doShow() override;

private:
    // A check that failed: the message and the focus on the edit.
    void refuse(const QString& text, QWidget* focus);
};

// What an execution hands the courier details: the receiving warehouse's table and row, the
// arrival days (empty: none), the number, the transfer and delivery types and the text's beginning.
struct TMailRequest {
    kv::DataSet* storage = nullptr;
    QString receiverStorageID;
    QString arrivalDays;
    QString transferNo;
    QString transferType;
    QString deliveryType;
    QString deliveryInfo;
};

// What the courier details answer on OK, each trimmed.
struct TMailAnswer {
    QString info;         // the delivery information text
    QString deliveryType; // the delivery type's text
    QString manual;       // the manual number
    QString courier;      // the courier, waybill, flight or truck number
};

// The dialog filled from the request and shown modally; its answer on OK, none on cancel.
std::optional<TMailAnswer> AskMailInfo(const TMailRequest& request);
