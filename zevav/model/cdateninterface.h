// Data interface through which evaluations and customer functions read and
// write fields of a fault and of a supply-interruption stage by field id.
// The base answers every query with a neutral value; the customer data
// interface of the evaluations overrides it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <functional>
#include <memory>

class CGGDatensatzBasis;
class CObjekt;
class CQLogBase;
class CSt_base;
class CStoerung;
class CVu_base;
class CXmlSchreiber;

class CDatenInterface {
public:
    CDatenInterface() = default;
    CDatenInterface(const CDatenInterface&) = delete;
    CDatenInterface& operator=(const CDatenInterface&) = delete;
    virtual ~CDatenInterface();

    virtual bool unterstuetzt(int merkmal);
    virtual void setze_protokoll(std::shared_ptr<CQLogBase> protokoll);
    virtual std::shared_ptr<CQLogBase> gib_protokoll();

    // The current network record (shared) and its values.
    virtual void setze_netz(std::shared_ptr<CGGDatensatzBasis> netz);
    virtual std::shared_ptr<CGGDatensatzBasis> gib_netz();
    // A value of the given network; reads no current record.
    virtual QVariant gib_netzwert(const CGGDatensatzBasis& netz, int feld) const;
    virtual QVariant gib_wert(int feld);
    virtual CQString gib_text(int feld);
    virtual void setze_wert(int feld, const QVariant& wert);
    virtual void protokolliere(int art, const CQString& text, CObjekt* objekt);

    // The current fault (not owned).
    virtual void setze_stoerung(CSt_base* stoerung);
    virtual CSt_base* gib_stoerung();
    virtual QVariant gib_stoerungswert(int feld);
    virtual CQString gib_stoerungstext(int feld);
    virtual void setze_stoerungswert(int feld, const QVariant& wert);
    virtual void protokolliere_stoerung(int art, const CQString& text, CObjekt* objekt,
                                        const QVariant& daten);

    // The current supply-interruption stage (not owned).
    virtual void setze_stufe(CVu_base* stufe);
    virtual CVu_base* gib_stufe();
    virtual QVariant gib_stufenwert(int feld);
    virtual CQString gib_stufentext(int feld);
    virtual void setze_stufenwert(int feld, const QVariant& wert);

    virtual CQString gib_vu_text(CSt_base* stoerung);
    // -98: no database id.
    virtual int gib_Dbid(CSt_base* stoerung);
    virtual void kunden_versorgungsunterbrechungen(CObjekt* objekt, CSt_base* stoerung);
    virtual void kunden_fehlerorte(CObjekt* objekt, CSt_base* stoerung);

    // Program setting of a key; invalid in the base.
    virtual QVariant gib_einstellung(const CQString& schluessel);
    virtual QVariant gib_settings_wert(const CQString& schluessel);

    // On-demand reading of a fault's supply stages: the read's error text,
    // empty in the base.
    virtual CQString lese_vu_bei_bedarf(CSt_base* stoerung);

private:
    std::shared_ptr<CQLogBase> fprotokoll;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    CSt_base* fstoerung = nullptr;
    CVu_base* fstufe = nullptr;
};

// The process-wide electricity data interface of the evaluations, or none.
// The evaluation catalogue registers its accessor at start-up; without one
// there is no data interface.
using FDatenInterfaceQuelle = std::function<CDatenInterface*()>;
void setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle quelle);
// True while a service is registered.
bool ist_auswertungs_daten_interface_quelle_gesetzt();
CDatenInterface* gib_auswertungs_daten_interface();

// Customer additions to the fault XML: the interruption part and the
// fault-location part of a fault, written into the writer given. Registered
// by the customer library; empty: nothing is added. The base data interface
// forwards its two customer operations here with the current writer.
struct SKundenXmlDienste {
    std::function<void(const CStoerung& stoerung, CXmlSchreiber& schreiber)> versorgungsunterbrechungen;
    std::function<void(const CStoerung& stoerung, CXmlSchreiber& schreiber)> fehlerorte;
};
SKundenXmlDienste& gib_kunden_xml_dienste();
// The fault XML writer's calls: through the registered data interface, or
// straight to the additions when none is registered.
void schreibe_kunden_versorgungsunterbrechungen(const CStoerung& stoerung, CXmlSchreiber& schreiber);
void schreibe_kunden_fehlerorte(const CStoerung& stoerung, CXmlSchreiber& schreiber);
