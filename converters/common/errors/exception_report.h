#pragma once
// The reports of caught exceptions on the standard error, one per rung of the exception ladder: the
// prefix and the message, as the entry points and the drivers' mapping handlers print them.

#include <cstdint>
#include <exception>

#include "converters/common/errors/exception_ladder.h"

// Prints the exception being handled as the entry point reports it and gives the exit code 1. Call it
// only inside a catch block.
int32_t ReportEntryPointException();

// "User Exception: " (the user flag set) or "Error: ", and the message.
void PrintFailure(const quorix::CQuorixException& e);
// "COM-Error from <source>:" and the description on the next line.
void PrintFailure(const platform::com::ComError& e);
void PrintFailure(const quorix::UserException& e);  // "User Exception: " and the message
void PrintFailure(const quorix::Exception& e);      // "Exception: " and the message
void PrintFailure(const quorix::Error& e);          // "Error: " and the message
// "Exceptionstd: internal error: " and what(), narrow.
void PrintFailure(const InternalError& e);
// "Exceptionstd: " and what(), narrow.
void PrintFailure(const std::exception& e);
void PrintFailure(UnknownException);  // "Unknown error"
