// Set-up of log4cpp at program start from an init file, with a default
// file logger when the file is missing or faulty.
//
// File appenders create their files in the appender base folder: a relative
// file name is taken inside that folder, an absolute one stays as it is.
// This holds for the appenders of the init file too.
#pragma once

#include <QString>

#include <string>

// Desktop program: "log4cpp.init" and "" (batch: "log4cpp_batch.init" and
// "_batch"). The base folder is the documents folder (else the home folder);
// without a usable init file the root category writes to
// <CATEGORY><suffix>.log there.
void konfiguriere_logger(const QString& initdatei, const QString& suffix);
// Server: the init file only, no base folder, no default logger; failures
// of the configuration reach the caller.
void konfiguriere_logger_einfach(const QString& initdatei);

// Folder + "/" + file name of the log file as the program reports it, with
// "/" separators.
QString gib_logdatei();

// The base folder of file appenders; empty: file names are used as given.
std::string gib_appender_basisverzeichnis();
// Where a file appender opens the file "name".
std::string gib_appender_dateipfad(const std::string& name);
