#pragma once

#include "RouteFamilyUnit.h"

enum class SourceChange;

// What tells the return's road from the delivery's: the notice and request kinds behind it, the shop
// notice it may finish, its texts and its state words.
struct TDeliveryRoad {
    QString view;          // "vw_RoutePeihuoList"; "/1" or "/0" follows
    QString noticeForm;    // the notice's form, also its header table
    QString noticeTables;  // "RoutePeihuoNotListMX/RoutePeihuoNotList"
    QString requestTables; // "RoutePeihuoAppListMX/RoutePeihuoAppList"
    QString requestLines;  // "RoutePeihuoAppListMX"
    QString noticeLines;   // "RoutePeihuoNotListMX"
    QString orderTail;     // after the OrderID in the recomputation's condition
    QString shopNotices;   // the shop notice table in the finishing query and statement
    QString shopUpdate;
    bool tellsShopForms = false; // open shop supply notice forms refresh
    QString transferRefusal;
    QString acceptKind; // of acceptance by scan
    QString sendWord, stopWord, acceptWord;
    QString* noticeComplete = nullptr;
};

// The channel delivery (QS).
class TRouteConsignment : public TRouteFamily {
    Q_OBJECT
    // The module's notice-complete flag, reachable through the meta-object from outside the library.
    Q_PROPERTY(QString noticeComplete READ noticeComplete WRITE setNoticeComplete)
public:
    QString noticeComplete() const;
    void setNoticeComplete(const QString& number);

    TRouteConsignment();
    ~TRouteConsignment() override;

    void BtnCancelClick() override;
    void ToolButton1Click() override; // send
    void ToolButton3Click() override; // accept
    void ToolButton2Click() override; // stop
    void ToolButton5Click() override; // box-up list
    void ToolButton6Click() override; // accept by box
    void CDS_deltaCalcFields();

protected:
    // The return's form on its own road.
    TRouteConsignment(TRouteFormKind kind, TDeliveryRoad road);

    QStringList newHeaderFlags() const override;
    void afterSave(const QString& number) override;
    bool deleteOnServer(const QString& number) override;
    void afterDelete(const QString& number, const QString& orderId) override;
    void doClose(kv::CloseAction& action) override;

private:
    TDeliveryRoad m_road;
    QString m_deletedNotice; // the NoticeID of the delivery being deleted

    // The acceptance flag with its person and date, the lines reloaded.
    void markAccepted();
    // The view argument of the recomputation; the notice-complete flag is read and cleared.
    QString noticeView(const QString& number);
    // The recomputation of the notice and the request and the open-notice update.
    void updateSource(const QString& noticeId, const QString& orderId, const QString& view, SourceChange change);
    // The shop supply notice behind the notice: finished with it, its open forms told to refresh.
    void updateShopNotice(const QString& number, const QString& noticeId);
};
