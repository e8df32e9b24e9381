// The program's own Excel back end: a workbook held in memory, read from
// .xlsx or .xltx (zip + sheet XML) or .xls (read only), written as .xlsx
// (.xltx: as a template).
#pragma once

#include "foundation/shell/cqexcel.h"

#include <QString>
#include <QVariant>

#include <map>
#include <utility>
#include <vector>

class CQExcelDatei : public CQExcelBackend {
public:
    struct CZelle {
        QVariant wert;
        QString formel;
        QString format;
    };
    using CZellen = std::map<std::pair<int, int>, CZelle>;
    struct CBlatt {
        QString name;
        CZellen zellen;
    };

    // typisiert false (mode 0): numbers are written as texts.
    explicit CQExcelDatei(bool typisiert);
    ~CQExcelDatei() override;

    // Reads an .xlsx, .xltx or .xls file; false with the reason in fehler. aktiv:
    // the index of the workbook's active sheet (0 when it names none).
    static bool lese_mappe(const QString& datei, std::vector<CBlatt>& blaetter, QString& fehler,
                           int* aktiv = nullptr);
    // Writes the sheets as .xlsx, a name ending in .xltx as a template; the
    // sheet of index aktiv is the active one.
    static bool schreibe_mappe(const QString& datei, const std::vector<CBlatt>& blaetter,
                               QString& fehler, int aktiv = 0);

    void setze_vorlagendatei(const CQString& datei) override;
    bool erzeuge_exceltabelle(const CQString& datei, const CQString& blatt) override;
    bool oeffne_mappe(const CQString& datei, const CQString& blatt) override;
    bool setze_blatt(const CQString& blatt) override;
    bool kopiere_blatt(const CQString& mappe, const CQString& blatt,
                       const CQString& neuer_name) override;
    bool exist_blatt(const CQString& blatt) override;
    bool neues_blatt(const CQString& blatt) override;
    bool loesche_blatt(const CQString& blatt) override;
    CQString lese_zelle(int zeile, int spalte) override;
    bool setze_wert(int zeile, int spalte, const CQString& text) override;
    bool setze_wert(int zeile, int spalte, int wert) override;
    bool setze_wert(int zeile, int spalte, double wert, unsigned nachkommastellen) override;
    bool setze_bereich(const CQString& bereich, const CQString& wert,
                       const CQString& zahlenformat) override;
    bool setze_wert_var(int zeile, int spalte, const QVariant& wert) override;
    bool kopiere_zeile(int quelle, int ziel, bool einfuegen) override;
    bool zeile_einfuegen(int zeile) override;
    bool zeile_loeschen(int zeile) override;
    bool copy_paste(int zeile, int von_spalte, int bis_spalte, int ziel, bool einfuegen) override;
    bool setze_formel(int zeile, int spalte, const CQString& formel) override;
    void waehle_zelle_a1() override;
    bool select_cell(int zeile, int spalte) override;
    bool speichern_unter(const CQString& datei) override;
    bool abspeichen() override;
    bool schliessen(bool ohne_fragen, bool schliessen) override;
    void zeige_excel() override;
    void setze_meldungen(bool zeigen) override;
    void setze_sichtbar(bool sichtbar) override;
    int gib_anzahl_spalten(int zeile) override;
    QString gib_blattname(int nummer) override;
    QVariant lese_wert(int zeile, int spalte) override;
    QVariant lese_zahlenformat(int zeile, int spalte) override;
    bool ist_mappe_offen() override;
    bool hat_fehler() override;
    CQString gib_fehlertext() override;

private:
    CBlatt* aktuelles_blatt();
    // Sheet names compare exactly unless told otherwise.
    int finde_blatt(const QString& name, Qt::CaseSensitivity art = Qt::CaseSensitive) const;
    bool pruefe_zelle(const char* schritt, int zeile, int spalte);
    // A sheet name the file can hold and that no sheet but ausser has.
    bool pruefe_neuen_namen(const char* schritt, const QString& name, int ausser);
    // Keeps "schritt: text" and raises the error flag; false. fehler also
    // reports it: in a message box when meldungen is on, else in the log.
    bool fehler(const char* schritt, const QString& text);
    // A missing workbook or sheet: only kept, not reported.
    bool fehlt(const char* schritt, const QString& text);
    void verschiebe_zeilen(int ab, int um);
    // Removes sheet i; the current and the active sheet follow.
    void entferne_blatt(int i);
    void neue_mappe(const QString& datei, const QString& blatt);

    bool ftypisiert;
    bool fzeige_fehler = false;
    bool fgeaendert = false;
    bool foffen = false;
    QString fvorlage;
    QString fdatei;
    std::vector<CBlatt> fblaetter;
    int faktuell = -1;
    // The sheet the saved workbook opens with (activated by setze_blatt,
    // neues_blatt and kopiere_blatt, not by exist_blatt).
    int faktiv = 0;
    // Text of the last failure (kept); flag of the last operation's failure.
    QString ffehler;
    bool ffehlerflag = false;
};
