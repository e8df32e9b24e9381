// The help system: Qt Assistant with the program's help collection, started
// once and steered through its remote-control input; page ids map to pages
// through "hilfe_index.txt". F1 (as event filter) and help buttons ask for
// context help built from the focused widget's object names.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QPointer>
#include <QProcess>

#include <map>

class QEvent;
class QMdiArea;

// The viewer's environment for the program's language: German (empty code
// or "de") sets LC_ALL and LANGUAGE to German; other languages keep it.
QProcessEnvironment gib_hilfe_umgebung(QProcessEnvironment umgebung, const QString& sprache);

class CHilfeSystem : public QObject {
    Q_OBJECT
public:
    explicit CHilfeSystem(QObject* eltern = nullptr);
    ~CHilfeSystem() override;

    // The main help system, created on first use.
    static CHilfeSystem* gib_hilfesystem();
    // Empty name: the main one; else the one of that collection, made from
    // the main one's settings on first request.
    static CHilfeSystem* gib_hilfesystem_fuer(const CQString& name);

    void setze_name(const CQString& name) { fname = name; }
    void setze_verzeichnis(const CQString& verzeichnis);
    void setze_programm(const CQString& programm) { fprogramm = programm; }
    void setze_mdi_bereich(QMdiArea* bereich) { fmdi_bereich = bereich; }
    void setze_immer_navigation(bool immer) { fimmer_navigation = immer; }
    CQString gib_name() const { return fname; }
    const CQString& gib_verzeichnis() const { return fverzeichnis; }
    const CQString& gib_programm() const { return fprogramm; }
    // The running viewer, null when none.
    QProcess* gib_prozess() const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

public slots:
    // Empty id: context help from the focused widget.
    void hilfe_slot(const CQString& seite);
    void hilfe_slot();
    void finished_slot(int exitCode, QProcess::ExitStatus exitStatus);

private:
    bool lade_index();
    static bool ist_ignorierter_name(const QString& name);
    void zeige_seite(const CQString& seite);
    CQString gib_kontext_seite() const;

    bool fimmer_navigation = false;
    CQString fverzeichnis;
    QMdiArea* fmdi_bereich = nullptr;
    QPointer<QProcess> fprozess;
    std::map<CQString, CQString> findex;
    CQString fdefaultseite;
    CQString fprogramm;
    CQString fname;
};

// Locates the viewer and the documentation folder and configures the main
// help system; name empty: the collection "Orvesta". False when something
// is missing (logged).
bool init_hilfsystem(const CQString& name = CQString());
