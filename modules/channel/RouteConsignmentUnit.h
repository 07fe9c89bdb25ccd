#pragma once

#include "RouteFamilyUnit.h"

enum class SourceChange;

// The channel delivery (QS).
class TRouteConsignment : public TRouteFamily {
    Q_OBJECT
    // The module's notice-complete flag, reachable through the meta-object from outside the library.
    Q_PROPERTY(QString noticeComplete READ noticeComplete WRITE setNoticeComplete)
public:
    static QString noticeComplete();
    static void setNoticeComplete(const QString& number);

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
    QStringList newHeaderFlags() const override;
    void afterSave(const QString& number) override;
    bool deleteOnServer(const QString& number) override;
    void afterDelete(const QString& number, const QString& orderId) override;
    void doClose(kv::CloseAction& action) override;

private:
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
