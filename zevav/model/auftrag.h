// One job order of an electricity fault (switching order, customer
// notification ...): a row of the job-order table of the electricity
// database description, the links to the kind and work-site fields of an
// open job-order form, the defaults of a new order, its release check and
// its exchange XML element. The fault owns its job orders.
#pragma once

#include "zevav/model/stoerungszeile.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <iosfwd>
#include <memory>

class CDBDaten;
class CEingabeInterface;
class CStoerung;

class CAuftrag : public CStoerungsZeile {
public:
    ORV_KLASSE

    // Table and column identifiers of the row.
    static constexpr unsigned TABELLE = 20;
    static constexpr unsigned SPALTE_ID = 800;
    static constexpr unsigned SPALTE_ART = 802;
    static constexpr unsigned SPALTE_EINSATZORT = 803;
    static constexpr unsigned SPALTE_NUMMER = 804;
    static constexpr unsigned SPALTE_BEARBEITER = 805;
    static constexpr unsigned SPALTE_BEARBEITER_TEXT = 806;
    static constexpr unsigned SPALTE_NOTIZ = 807;
    static constexpr unsigned SPALTE_BEZIRK = 808;
    static constexpr unsigned SPALTE_GEMEINDE = 809;
    static constexpr unsigned SPALTE_SCHALTNUMMER = 810;
    static constexpr unsigned SPALTE_ERSTELLER = 811;
    static constexpr unsigned SPALTE_STATIONSNUMMER = 812;
    static constexpr unsigned SPALTE_STATIONSTEXT = 813;
    static constexpr unsigned SPALTE_HINWEIS = 814;
    static constexpr unsigned SPALTE_PERSONALBEDARF = 815;
    static constexpr unsigned SPALTE_BEGINN1 = 817;
    static constexpr unsigned SPALTE_BEGINN2 = 818;
    static constexpr unsigned SPALTE_GEMELDET_AUS = 819;
    static constexpr unsigned SPALTE_ENDE1 = 820;
    static constexpr unsigned SPALTE_ENDE2 = 822;
    static constexpr unsigned SPALTE_GEMELDET_EIN = 823;
    static constexpr unsigned SPALTE_GIS_ID = 824;
    static constexpr unsigned SPALTE_STATUS = 825;
    static constexpr unsigned SPALTE_GRUPPENNUMMER = 827;
    static constexpr unsigned SPALTE_GIS_FNO = 828;
    static constexpr unsigned SPALTE_ERSTELLT = 830;
    static constexpr unsigned SPALTE_VERSORGUNGSBEREICH = 831;
    static constexpr unsigned SPALTE_STROMKREIS = 832;
    static constexpr unsigned SPALTE_KUNDEN = 846;

    // Reason numbers of the entry constraints set by pruefe_freigabe.
    static constexpr unsigned GRUND_ART_PFLICHT = 100;
    static constexpr unsigned GRUND_ART_SPERRE = 101;
    static constexpr unsigned GRUND_ART_AUSWAHL = 1000;
    static constexpr unsigned GRUND_ORT_PFLICHT = 200;
    static constexpr unsigned GRUND_ORT_SPERRE = 201;
    static constexpr unsigned GRUND_ORT_MITTELSPANNUNG = 2001;
    static constexpr unsigned GRUND_ORT_NIEDERSPANNUNG = 2002;
    static constexpr unsigned GRUND_ORT_SONST = 2003;

    // A new row with the description's defaults; the fault is not owned.
    explicit CAuftrag(CStoerung* stoerung);
    // A copy of the other order's row (its ids included) for the fault; no
    // entry fields attached.
    CAuftrag(CStoerung* stoerung, const CAuftrag& quelle);
    CAuftrag(const CAuftrag&) = delete;
    CAuftrag& operator=(const CAuftrag&) = delete;
    ~CAuftrag() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;



    // The input interfaces of the form's kind and work-site fields (not
    // owned; null while no form shows the order).
    void setze_eingabe_art(CEingabeInterface* eingabe) { feingabe_art = eingabe; }
    CEingabeInterface* gib_eingabe_art() const { return feingabe_art; }
    void setze_eingabe_einsatzort(CEingabeInterface* eingabe) { feingabe_einsatzort = eingabe; }
    CEingabeInterface* gib_eingabe_einsatzort() const { return feingabe_einsatzort; }

    // Defaults of an order just appended to its fault: creator, creation
    // time, the list length as running number, status 1, staff 1, id -1.
    void setze_neu();

    CQString gib_art() const { return gib_string(SPALTE_ART); }
    // Written only when it differs from the stored text.
    void setze_art(const CQString& art);
    CQString gib_einsatzort() const { return gib_string(SPALTE_EINSATZORT); }
    void setze_einsatzort(const CQString& ort);
    int gib_nummer() const { return gib_int(SPALTE_NUMMER); }
    int gib_status() const { return gib_int(SPALTE_STATUS); }

    // Kind codes "1" to "4" and work-site codes "1" to "8", compared as
    // whole texts; anything else is 0, and 0 or any other number "0".
    static int gib_art_nummer(const QString& art);
    static CQString gib_art_text(int art);
    static int gib_einsatzort_nummer(const QString& ort);
    static CQString gib_einsatzort_text(int ort);

    // Status 2, 4, 6, 7 or 8 (released and later states).
    bool ist_abgeschlossen() const;
    // Kind, work site, switching number, district or employee is given.
    bool hat_inhalt() const;
    // Begin 1 to end 1 as "h:mm"; empty when either time is not valid or
    // the end lies before the begin.
    CQString gib_dauer_text() const;

    // Passed to each attached entry field.
    void setze_schreibschutz(bool schreibgeschuetzt);
    // Restricts the attached kind and work-site fields to what the fault
    // allows and answers whether the order may be released: network area,
    // for the causes 46, 47, 48 and 90 maintenance order and cost-accounting
    // area, work site and station number given, begin 1 not before and
    // end 1 after three days ago (kind 2: begin 2 and end 2 after it too).
    // Field updates are switched on for the restrictions and off afterwards.
    bool pruefe_freigabe();

    // The "Auftrag" element inside the innermost open element of the current
    // writer, one child per column of the table named by its database
    // column; the element stays open. Nothing without a current writer.
    void schreibe_xml() const;

private:
    CEingabeInterface* feingabe_art = nullptr;
    CEingabeInterface* feingabe_einsatzort = nullptr;
};
