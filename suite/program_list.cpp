/*
 * Holds the fixed table behind the start menu. Drawing the menu and looking up a typed number both
 * use this one array, so a program added here can be both seen and chosen.
 */
#include "suite/program_list.h"

namespace korvu {

namespace {
constexpr ProgramEntry kPrograms[] = {
    {25, "KORVU025", "Operator Sign-On"},       {30, "KORVU030", "Billing Functions"},
    {31, "KORVU031", "Edit Chart of Accounts"}, {32, "KORVU032", "General Ledger Accounts Recap"},
    {33, "KORVU033", "Void/Delete Items"},      {34, "KORVU034", "Accounting Reports"},
    {35, "KORVU035", "Commission Reports"},     {36, "KORVU036", "Consignor Reports"},
    {37, "KORVU037", "Customer Reports"},       {38, "KORVU038", "Inventory Reports"},
    {39, "KORVU039", "Invoice Reports"},        {40, "KORVU040", "Sales Reports"},
    {41, "KORVU041", "System Reports"},         {42, "KORVU042", "Vendor Reports"},
    {43, "KORVU043", "Create/Edit Customers"},  {44, "KORVU044", "Create/Edit Consignors"},
    {45, "KORVU045", "Create/Edit Vendors"},    {46, "KORVU046", "Edit Inventory"},
    {47, "KORVU047", "Cash Receipts Journal"},  {48, "KORVU048", "Cash Disbursements Journal"},
    {56, "KORVU056", "System Set-Up"},
};
}  // namespace

// The span refers to static storage and stays valid for the whole run.
std::span<const ProgramEntry> startMenuPrograms() {
  return kPrograms;
}

const ProgramEntry* findStartMenuProgram(int number) {
  // The numbers have a gap, 48 being followed by 56, so the table is searched, not indexed; 50
  // gives null.
  for (const ProgramEntry& e : kPrograms) {
    if (e.number == number) return &e;
  }
  return nullptr;
}

}  // namespace korvu
