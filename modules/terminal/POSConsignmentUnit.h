#pragma once

#include <memory>

#include "POSBaseUnit.h"

class TBillPrint;

// The terminal sales bill (ZX): what one of the brand's own shops sold; entered by hand or by scan,
// saved, then accepted (its stock goes out of the shop's warehouse) or stopped.
class TPOSConsignment : public TPOSBase {
    Q_OBJECT
public:
    TPOSConsignment();
    ~TPOSConsignment() override;

    // "TRUE" or "FALSE", kept in Config/GuigeshowConfig.ini [Guige_Ini] GG1 and GG2.
    QString ColourChooserSwitch;
    QString SizeChooserSwitch;
    QString PanelShopFilter; // " and DM1 in (...)" of the search panel's shops, or empty

    void RzBitBtn1Click() override;
    void cxButtonEdit5PropertiesButtonClick();
    void N1Click();
    void N4Click();
    void setChooserSwitch(bool colour, bool on);
    void DBGridEh2ColEnter(const QString& field) override;
    void DBGridEh2DblClick();
    // The line grid's Enter and arrow keys; true when the key was taken (moved or refused).
    bool DBGridEh2KeyDown(int key);

protected:
    // The bill kind's own implementation: its values and its texts.
    explicit TPOSConsignment(TPOSFormValues kind);
    virtual QString listStatement();
    QString acceptStatement(const QString& number) const;
    QString stopStatement(const QString& number) const;
    // Edit and delete first ask whether the connection is up.
    virtual bool asksConnection() const { return true; }
    // The bill and its lines have just gone into edit.
    virtual void editStarted() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showStep() override;
    void btnSaveClick() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void BtnCancelClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click() override;
    void ToolButton2Click() override;
    void BtnPrintClick() override;
    void btnPreClick() override;
    void btnrefreshClick() override;
    void RZ12ButtonClick() override;
    void ToolButton3Click() override;
    void doClose(kv::CloseAction& action) override;

private:
    std::unique_ptr<TBillPrint> m_print;
    bool m_scrollHooked = false;

    void openList(const std::function<void()>& open);
    void hookScroll();
    // The connection is up; otherwise "远程数据连接断开了！" and the button enabled again.
    bool connected(QToolButton* pressed);
    // Refused when the server holds the flag set: its text, the button enabled again.
    bool refusedByState(QToolButton* pressed, const char* flag, const char* text);
    void showChooserSwitches();
    // The chooser of the line's product (colour or size) modal, its choice into the line.
    void chooseLineSpec(bool colour);
    // The line's product is in the cache and not stopped.
    bool lineProductUsable();
    void appendLine();
};
