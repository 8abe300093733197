#pragma once
// The reports of caught exceptions: the prefix and the message, as the entry points and the drivers'
// mapping handlers print them.

#include <cstdint>

#include "runtime/values/exception.h"

// Prints the exception being handled as the entry point reports it and gives the exit code 1. Call it
// only inside a catch block. In this order: CQuorixException ("User Exception: " or "Error: "), the COM
// error ("COM-Error from "), UserException, Exception, Error, the standard exception class on the
// narrow standard error ("Exceptionstd: " and what()), anything else ("Unknown error").
int32_t ReportEntryPointException();

// The one line of a driver's mapping handler, on the standard error: prefix and message.
void PrintMappingFailure(const quorix::CQuorixException& e);
void PrintMappingFailure(const quorix::UserException& e);
void PrintMappingFailure(const quorix::Exception& e);
void PrintMappingFailure(const quorix::Error& e);
