// Command-line values of a batch run ("-batch") and its run report, a small
// HTML file with one table row per log line.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>

class CBatchLauf {
public:
    CBatchLauf() = default;
    CBatchLauf(const CBatchLauf&) = delete;
    CBatchLauf& operator=(const CBatchLauf&) = delete;

    // Reads the options of the command line (arguments[0] is the program);
    // an option without a value leaves its field unchanged.
    void lies_argumente(const QStringList& argumente);

    // Opens "protokolldatei" (replacing the file) and writes the opening
    // lines; stays closed when it is empty or cannot be opened.
    void oeffne_laufprotokoll();
    // One row (text HTML-escaped); dropped while the report is closed.
    void schreibe_protokollzeile(const QString& text);
    // Records the flag; when open and set, writes the error comment.
    void markiere_fehler(bool fehler, const QString& text);
    // Error row when the last mark was set, closing lines, file closed.
    void schliesse_laufprotokoll();

    bool ist_batch() const { return batch; }
    void setze_batch(bool wert) { batch = wert; }
    const QStringList& gib_netze() const { return netze; }
    void setze_netze(const QStringList& wert) { netze = wert; }
    const QStringList& gib_stoerungen() const { return stoerungen; }
    void setze_stoerungen(const QStringList& wert) { stoerungen = wert; }
    const QStringList& gib_strukturen() const { return strukturen; }
    void setze_strukturen(const QStringList& wert) { strukturen = wert; }
    const QString& gib_inf() const { return inf; }
    void setze_inf(const QString& wert) { inf = wert; }
    const QString& gib_infm() const { return infm; }
    void setze_infm(const QString& wert) { infm = wert; }
    const QString& gib_excel() const { return excel; }
    void setze_excel(const QString& wert) { excel = wert; }
    const QString& gib_excelm() const { return excelm; }
    void setze_excelm(const QString& wert) { excelm = wert; }
    int32_t gib_jahr() const { return jahr; }
    void setze_jahr(int32_t wert) { jahr = wert; }
    const QString& gib_evu() const { return evu; }
    void setze_evu(const QString& wert) { evu = wert; }
    const QString& gib_protokolldatei() const { return protokolldatei; }
    void setze_protokolldatei(const QString& wert) { protokolldatei = wert; }
    bool ist_offen() const;
    bool hat_fehler() const;

    // "a,,b" → a, b.
    static QStringList teile_liste(const QString& text);

private:
    void schreibe(const QString& text);

    bool batch = false;
    QStringList netze;
    QStringList stoerungen;
    QStringList strukturen;
    QString inf;
    QString infm;
    QString excel;
    QString excelm;
    int32_t jahr = -1;
    QString evu;
    QString protokolldatei;
    QFile datei;
    bool offen = false;
    bool fehler = false;
    // Rows come from worker threads too.
    mutable std::mutex fsperre;
};

// The process-wide object, created on first use.
CBatchLauf& gib_batchlauf();
