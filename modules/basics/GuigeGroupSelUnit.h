#pragma once

#include <functional>

#include <QString>

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The value picker "规格明细选择": every value of one specification axis with a tick box; the ticked
// values replace the lines of the caller's target data set (a group's members, a product's colours
// or sizes). Nothing is sent to the server. At most one exists; it frees itself when closed.
class TGuigeGroupSel : public kv::Form {
    Q_OBJECT
public:
    // mode: "guige1", "guige2" (group members, key GroupID) or "Spguige1", "Spguige2" (a product's
    // colours or sizes, key SPDM). keyValue gives the key of new target rows when confirmed.
    explicit TGuigeGroupSel(const QString& mode = {}, kv::DataSet* target = nullptr,
                            std::function<QString()> keyValue = {});
    ~TGuigeGroupSel() override;

    // The open picker, or nullptr.
    static TGuigeGroupSel* openInstance();
    // Creates the picker unless one is open and shows it modally.
    static void execute(const QString& mode, kv::DataSet* target, std::function<QString()> keyValue);

    QString Mode;
    kv::DataSet* GUIGE1 = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr; // 确定
    QPushButton* RzBitBtn3 = nullptr; // 取消

    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QString keyField() const;
    kv::DataSet* m_target;
    std::function<QString()> m_keyValue;
};
