// Modal dialog creating or changing one quantity record: the key through
// the embedded filter (entry mode), the values its object class asks for
// and the editor; a red status line names the first problem and keeps the
// write buttons disabled. For customer version 38 a new record's dialog
// also starts the CSV import.
#pragma once

#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QString>

#include <cstdint>
#include <memory>

class CFilterMengeWidget;
class CMengeObject;

namespace Ui {
class ui_NewmengeObject;
}

class CNewMengeObject : public CDialog {
    Q_OBJECT
public:
    CNewMengeObject(QWidget* parent, const CQString& name, const bool& neu);
    ~CNewMengeObject() override;

    // Loads a stored record for editing (neu false) or as the template of a
    // new one; false when it cannot be read.
    bool lade_objekt(int id, const bool& neu);

    CFilterMengeWidget* gib_filter() const { return ffilter; }
    const CMengeObject* gib_objekt() const { return fobjekt; }
    // The message of the status line; empty while every check passes.
    const QString& gib_status() const { return fstatus; }

signals:
    void update_signal(CBasisMengeKey akey);

public slots:
    void anzahl_geandert_slot(int awert);
    void anzahl1_geandert_slot(int awert);
    void laenge_geandert_slot(double awert);
    void create_object();
    void create_objects();
    void filter_slot(int ajmode);
    void filter_zeige_slot(int amode, bool abshow, QString label);
    void Slot_import();
    void Slot_Hilfe();

private:
    void initialisiere();
    void setze_status(const CQString& text);
    void pruefe_eingaben();
    void zeige_anzahl(bool show, const CQString& caption);
    void zeige_anzahl1(bool show, const CQString& caption);
    void zeige_laenge(bool show, const CQString& caption);
    // The value rows the filter's object uses, from the record.
    void zeige_werte_des_objekts();
    void schreibe_objekt(bool weiter);
    static QString gib_fett_vorlage();

    std::unique_ptr<Ui::ui_NewmengeObject> form;
    bool fneu = true;
    CMengeObject* fobjekt = nullptr;
    CFilterMengeWidget* ffilter = nullptr;
    int32_t fid = -1;
    QString fanwender;
    uint32_t fanzahl = 99999999;
    uint32_t fanzahl1 = 99999999;
    double flaenge = 99999999.0;
    QString fstatus;
};
