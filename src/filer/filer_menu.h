// The filing system behind F6 on the debt entry screen: the filer menu,
// retrieving, saving and deleting clients, and the windows that go with
// them. The saved clients themselves are kept by the ClientStore.
//
// A file that cannot be read or written never ends the program: a message
// names the problem, and the client file and the Illustration stay as they
// were.
#pragma once

#include "filer/client_store.h"
#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::filer {

struct FilerContext {
    ui::Ui& ui;
    illustration::Illustration& illustration;
    ClientStore& clients;
};

// The menu of the filing system; runs at most one action. True when a
// client was retrieved into the Illustration (the caller redraws and marks
// the report outdated).
bool RunFilerMenu(FilerContext& context);

// Builds the index under the "Loading Client Information" window,
// converting an older-layout file first. False when the file could not be
// opened (missing, or a problem that a message has named).
bool LoadClientIndex(FilerContext& context);

// Saves the Illustration under its Produced For name, asking before it
// replaces a client of the same name.
void SaveCurrentClient(FilerContext& context);

// The client list: Enter loads the chosen client over the Illustration
// (true), F2 marks and F3 deletes. False when nothing was loaded.
bool RetrieveOrDeleteClients(FilerContext& context);

// F3 in the client list: asks, deletes the marked clients and reloads.
void DeleteMarkedClients(FilerContext& context);

}  // namespace quorvane::filer
