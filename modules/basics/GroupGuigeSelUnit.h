#pragma once

#include <functional>

#include <QString>

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The group picker "规格组选择": the specification groups of one axis; confirming copies the chosen
// group's members into the product's colours or sizes (the caller's target), replacing them. Shown
// without waiting; at most one exists; it frees itself when closed.
class TGroupGuigeSel : public kv::Form {
    Q_OBJECT
public:
    // mode: "Spguige1" (groups of axis one) or "Spguige2"; productId gives the product's code.
    explicit TGroupGuigeSel(const QString& mode = {}, kv::DataSet* target = nullptr,
                            std::function<QString()> productId = {});
    ~TGroupGuigeSel() override;

    static TGroupGuigeSel* openInstance();
    // Creates the picker unless one is open and shows it without waiting.
    static void execute(const QString& mode, kv::DataSet* target, std::function<QString()> productId);

    QString Mode;
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* CDS_Temp = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr; // 确定
    QPushButton* RzBitBtn3 = nullptr; // 取消

    void RzBitBtn2Click();
    void DBGridEh1DblClick();
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    bool axisOne() const;
    kv::DataSet* m_target;
    std::function<QString()> m_productId;
};
