#pragma once

#include <QString>

#include "kv/data/DataSet.h"
#include "kv/framework/document/ExecuteBase.h"
#include "kv/widgets/ToolBar.h"

#include "WholeSaleDocumentUnit.h"

// The source document an execution dialog was opened on, as its execute button read it.
struct TWholeSaleSource {
    QString SourceView;
    QString SourceBillNumber;
    QString SourceOrderID;
    QString SourceLinesTable;
    QString TargetLinesTable;
    QString SourceChannelCode;
    QString SourcePartyCode;
    QString SourceStorageCode;
    QString SourceMaker;
    QString SourceRemark;
    double SourceDeliveryDiscount = 0;

    // The header's values: DJBH, OrderID, QDDM, DM1, DM2, ZDR, Remark and Spare5.
    static TWholeSaleSource of(kv::DataSet& header, const QString& view, const QString& linesTable,
                               const QString& targetLinesTable);
};

// The execution kind with the wholesale candidate lines: the source line's SPXH, variant, prices and
// remark, JE and BZJE by SL.
kv::ExecuteKind WholeSaleExecuteKind(kv::ExecuteKind kind);

// What the two wholesale execution dialogs share: the source, the header fields both write, the
// target's toolbar and edit state. Frees itself when closed; the number drawn stays used.
template <class Target>
class TWholeSaleExecuteBase : public kv::TExecuteBase<Target> {
public:
    TWholeSaleSource Source;
    bool Busy = false; // a step running: OK and the fetch do nothing

protected:
    using kv::TExecuteBase<Target>::TExecuteBase;

    void writeCommon(kv::DataSet& header, const QString& today)
    {
        header.fieldByName(u"djbh").setString(this->NewNumber);
        header.fieldByName(u"DJRQ").setString(today);
        header.fieldByName(u"QDDM").setString(Source.SourceChannelCode);
        header.fieldByName(u"zdr").setString(Source.SourceMaker);
        header.fieldByName(u"ZDRQ").setString(today);
    }
    void writeParties(kv::DataSet& header)
    {
        header.fieldByName(u"DM1").setString(Source.SourcePartyCode);
        header.fieldByName(u"DM2").setString(Source.SourceStorageCode);
        header.fieldByName(u"spare5").setFloat(Source.SourceDeliveryDiscount);
        header.fieldByName(u"Remark").setString(Source.SourceRemark);
    }
    bool okAllowed() override { return !Busy; }
    void targetShown(Target& window) override
    {
        window.ControlBtnState(*window.Cds_Main, *window.ToolBar1);
        window.SetEditControlsState();
    }
    void doClose(kv::CloseAction& action) override
    {
        Source.SourceBillNumber.clear();
        Source.SourceView.clear();
        Source.SourceOrderID.clear();
        action = kv::CloseAction::Free;
    }
};
