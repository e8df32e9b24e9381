// Excel workbooks through one facade. The back end of modes 0 and 1 is the
// program's own workbook files (cqexceldatei.h) unless a later layer
// registers another one; any other mode (99) has no back end and answers
// neutrally.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QTime>
#include <QVariant>

#include <functional>

// Operations of one Excel back end. Rows and columns count from 1.
class CQExcelBackend {
public:
    virtual ~CQExcelBackend();

    virtual void setze_vorlagendatei(const CQString& datei) = 0;
    virtual bool erzeuge_exceltabelle(const CQString& datei, const CQString& blatt) = 0;
    virtual bool oeffne_mappe(const CQString& datei, const CQString& blatt) = 0;
    virtual bool setze_blatt(const CQString& blatt) = 0;
    virtual bool kopiere_blatt(const CQString& mappe, const CQString& blatt,
                               const CQString& neuer_name) = 0;
    virtual bool exist_blatt(const CQString& blatt) = 0;
    virtual bool neues_blatt(const CQString& blatt) = 0;
    virtual bool loesche_blatt(const CQString& blatt) = 0;
    virtual CQString lese_zelle(int zeile, int spalte) = 0;
    virtual bool setze_wert(int zeile, int spalte, const CQString& text) = 0;
    virtual bool setze_wert(int zeile, int spalte, int wert) = 0;
    virtual bool setze_wert(int zeile, int spalte, double wert, unsigned nachkommastellen) = 0;
    virtual bool setze_bereich(const CQString& bereich, const CQString& wert,
                               const CQString& zahlenformat) = 0;
    virtual bool setze_wert_var(int zeile, int spalte, const QVariant& wert) = 0;
    virtual bool kopiere_zeile(int quelle, int ziel, bool einfuegen) = 0;
    virtual bool zeile_einfuegen(int zeile) = 0;
    virtual bool zeile_loeschen(int zeile) = 0;
    virtual bool copy_paste(int zeile, int von_spalte, int bis_spalte, int ziel, bool einfuegen) = 0;
    virtual bool setze_formel(int zeile, int spalte, const CQString& formel) = 0;
    virtual void waehle_zelle_a1() = 0;
    virtual bool select_cell(int zeile, int spalte) = 0;
    virtual bool speichern_unter(const CQString& datei) = 0;
    virtual bool abspeichen() = 0;
    virtual bool schliessen(bool ohne_fragen, bool schliessen) = 0;
    virtual void zeige_excel() = 0;
    virtual void setze_meldungen(bool zeigen) = 0;
    virtual void setze_sichtbar(bool sichtbar) = 0;
    virtual int gib_anzahl_spalten(int zeile) = 0;
    // 0 or less: the current sheet.
    virtual QString gib_blattname(int nummer) = 0;
    virtual QVariant lese_wert(int zeile, int spalte) = 0;
    virtual QVariant lese_zahlenformat(int zeile, int spalte) = 0;
    virtual bool ist_mappe_offen() = 0;
    virtual bool hat_fehler() = 0;
    virtual CQString gib_fehlertext() = 0;
};

// Builds the back end of a mode (0 or 1) with the three construction flags;
// null: no back end of that mode.
using ExcelBackendFabrik =
    std::function<CQExcelBackend*(int modus, bool fehler_zeigen, bool sichtbar, bool com_init)>;
// An empty function restores the program's own back end.
void setze_excel_backend_fabrik(ExcelBackendFabrik fabrik);
// True while a service is registered.
bool ist_excel_backend_fabrik_gesetzt();

class CQExcel {
public:
    CQExcel(const bool& fehler_zeigen, const bool& sichtbar, const bool& com_init);
    CQExcel(const bool& fehler_zeigen, const bool& sichtbar, const bool& com_init,
            const int& modus);
    CQExcel(const CQExcel&) = delete;
    CQExcel& operator=(const CQExcel&) = delete;
    virtual ~CQExcel();

    // Class-wide default mode (initially 1).
    static void setze_schnittstelle(int modus);
    static int gib_schnittstelle();
    int gib_modus() const { return fmodus; }

    void setze_vorlagendatei(const CQString& datei);
    bool erzeuge_exceltabelle(const CQString& datei, const CQString& blatt);
    bool oeffne_mappe(const CQString& datei, const CQString& blatt);
    bool setze_blatt(const CQString& blatt);
    // An empty datei: a sheet of the open workbook. A sheet named zielblatt is replaced.
    bool kopiere_blatt(const CQString& datei, const CQString& quellblatt, const CQString& zielblatt);
    // A sheet found becomes the current one.
    bool exist_blatt(const CQString& blatt);
    bool neues_blatt(const CQString& blatt);
    bool loesche_blatt(const CQString& blatt);
    CQString lese_zelle(const int& zeile, const int& spalte);
    bool setze_wert(const int& zeile, const int& spalte, const CQString& text);
    // 99999999 (not set) writes an empty text.
    bool setze_wert(const int& zeile, const int& spalte, const int& wert);
    // Mode 0: text with a point and that many decimals; mode 1: the number.
    bool setze_wert(const int& zeile, const int& spalte, const double& wert,
                     const unsigned& nachkommastellen);
    bool setze_bereich(const CQString& bereich, const CQString& wert, const CQString& zahlenformat);
    bool setze_wert_var(const int& zeile, const int& spalte, const QVariant& wert);
    bool kopiere_zeile(const int& quelle, const int& ziel, const bool& einfuegen);
    bool zeile_einfuegen(const int& zeile);
    bool zeile_loeschen(const int& zeile);
    bool copy_paste(const int& zeile, const int& von_spalte, const int& bis_spalte,
                    const int& ziel, const bool& einfuegen);
    bool setze_formel(const int& zeile, const int& spalte, const CQString& formel);
    void waehle_zelle_a1();
    bool select_cell(const int& zeile, const int& spalte);
    bool speichern_unter(const CQString& datei);
    bool abspeichen();
    bool schliessen(const bool& ohne_rueckfrage, const bool& beenden);
    void zeige_excel();
    void setze_meldungen(const bool& zeigen);
    void setze_sichtbar(const bool& sichtbar);
    QDate lese_datum(const int& zeile, const int& spalte);
    QTime lese_zeit(const int& zeile, const int& spalte);
    int gib_anzahl_spalten(const int& zeile);
    QString gib_blattname(const int& nummer);
    QVariant lese_wert(const int& zeile, const int& spalte);
    QVariant lese_zahlenformat(const int& zeile, const int& spalte);
    bool ist_mappe_offen();
    // Whether the last operation failed; the text of the last failure stays.
    bool hat_fehler();
    CQString gib_fehlertext();

    // Date and time rules for cell texts (also used by the back ends).
    static QDate text_zu_datum(const QString& text);
    static QTime text_zu_zeit(const QString& text);

private:
    void starte(bool fehler_zeigen, bool sichtbar, bool com_init, int modus);

    int fmodus = 99;
    CQExcelBackend* fbackend = nullptr;
    CQString ffehlertext;
};

// Registers the cell writers of the table outputs (excelausgabe.h); the
// program entry calls it once at start-up.
void registriere_excel_ausgabe();
