// Saving the edit buffer, with the " PRINTER MATCH " question when a
// definition of the same name is already in the file.
#include "config/printer_session.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

// Each enumerator's value is its key character, so a key from '1' to '3' casts straight into an
// answer.
enum class MatchAnswer { Replace = '1', AddAnyway = '2', Ignore = '3' };

MatchAnswer AskAboutMatch(ui::Ui& ui, const std::string& name) {
    const ui::ScopedWindow window(ui, ui::Rect{7, 18, 9, 74}, ui.settings.attributes.error, 1, " PRINTER MATCH ");
    ui.screen.CentreText(name, 8);
    ui.screen.CentreText("already exists.", 9);
    ui.screen.WriteText("Do you wish to:", 11, 11);
    ui.screen.WriteText("    1 - Replace the existing Printer", 11, 12);
    ui.screen.WriteText("    2 - Add the current Printer anyway", 11, 13);
    ui.screen.WriteText("    3 - Ignore the whole thing (do not save)", 11, 14);
    ui.screen.WriteText("Enter Choice - 1, 2, or 3", 11, 16);
    ui::ErrorSweep(ui);
    // Only 1, 2 or 3 leave the loop; every other key, Esc included, buzzes and waits again.
    // Typeahead is flushed after each key so buffered keys cannot answer.
    for (;;) {
        ui::WaitForKey(ui);
        const ui::KeyCode key = ui::ReadKey(ui);
        ui::FlushTypeahead(ui);
        if (key >= '1' && key <= '3') return static_cast<MatchAnswer>(key);
        ui::InvalidKeyBuzz(ui);
    }
}

void ShowNoRoom(ui::Ui& ui) {
    ShowPrinterMessage(ui, {"There is room for no more than " + std::to_string(kMaxPrinterDefinitions) +
                                " printer definitions,",
                            "so this one was not saved.  Delete one you no longer",
                            "need to make room for it."});
}

void ShowNotSaved(ui::Ui& ui, const platform::FileError& error) {
    ShowPrinterMessage(ui, {"The printer definition could not be saved.", DescribeFailure(error),
                            PrinterFileState(error)});
}

// After the definitions as they now are, at the file's real end.
void Append(PrinterSession& session) {
    // The exclusive lock is held across the read, the room check and the append, so the count that
    // is checked is the count the new record is added to. A missing file counts as holding no
    // definitions.
    const auto lock = LockPrinterFile(session);
    if (!lock) return ShowNotSaved(session.ui, lock.error());
    auto records = session.file.ReadAll();
    if (!records && !records.error().missing()) return ShowNotSaved(session.ui, records.error());
    PrinterRecords now = records ? std::move(records).value() : PrinterRecords{};
    // When the file is full, the records read are still adopted so the index shows the file as it
    // now is.
    if (now.definitions.size() >= kMaxPrinterDefinitions) {
        UsePrinterRecords(session, std::move(now));
        return ShowNoRoom(session.ui);
    }
    const auto added = session.file.Append(session.buffer);
    if (!added) {
        // The append failed, so the index is rebuilt from the records read before it.
        UsePrinterRecords(session, std::move(now));
        return ShowNotSaved(session.ui, added.error());
    }
    // Stray bytes after the last whole definition were written over.
    now.definitions.push_back(session.buffer);
    // The index is built from the records in memory plus the new one, without reading the file
    // again.
    now.strayBytes = 0;
    UsePrinterRecords(session, std::move(now));
}

// Gone means the file is missing or no record holds the listed bytes; only then does Replace offer
// to save as a new definition.
enum class Replaced { Done, Gone, Failed };

// Writes over the listed definition wherever it now stands, when the file
// still holds it unchanged.
Replaced ReplaceListed(PrinterSession& session, std::size_t listedAt, const PrinterDefinition& listed) {
    const auto lock = LockPrinterFile(session);
    if (!lock) {
        ShowNotSaved(session.ui, lock.error());
        return Replaced::Failed;
    }
    auto records = session.file.ReadAll();
    if (!records) {
        if (records.error().missing()) return Replaced::Gone;
        ShowNotSaved(session.ui, records.error());
        return Replaced::Failed;
    }
    PrinterRecords now = std::move(records).value();
    const std::optional<std::size_t> where = FindDefinition(now, listed, listedAt);
    if (!where) {
        UsePrinterRecords(session, std::move(now));
        return Replaced::Gone;
    }
    const auto written = session.file.Overwrite(*where, session.buffer);
    // When the overwrite failed but changed the file, the records still take the new bytes so the
    // index follows what the file may now hold.
    if (written || written.error().changed) now.definitions[*where - 1] = session.buffer;
    UsePrinterRecords(session, std::move(now));
    if (!written) {
        ShowNotSaved(session.ui, written.error());
        return Replaced::Failed;
    }
    return Replaced::Done;
}

void Replace(PrinterSession& session, int recordNumber) {
    const auto listedAt = static_cast<std::size_t>(recordNumber);
    // These are the bytes the definition had when the index was built; ReplaceListed looks for
    // exactly these bytes in the file.
    const PrinterDefinition listed = session.state.records.definitions.at(listedAt - 1);
    // Done needs nothing more, and Failed has already shown its message.
    if (ReplaceListed(session, listedAt, listed) != Replaced::Gone) return;
    ShowDefinitionGone(session.ui, listed.name(), "");
    // Append takes its own lock and reads the file again, so the 80-definition limit is checked
    // anew.
    if (ui::AskYesNo(session.ui, "Save the definition as a new one? (Y/N)")) Append(session);
}

// Every definition in the file is in the index before names are compared,
// read again so that another program's changes are seen. False when the
// file could not be read.
bool IndexReady(PrinterSession& session) { return LoadPrinterIndex(session) != IndexLoad::Failed; }

}  // namespace

// The cursor is hidden for the whole save and restored afterwards. The index is read again first
// so that the name check sees definitions other programs added.
void SavePrinterDefinition(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    const ui::CursorShape cursor = ui.screen.cursorShape();
    ui.screen.SetCursorShape(ui::CursorShape::Hidden);
    if (!IndexReady(session)) {
        ShowPrinterMessage(ui, {"The printer definition was not saved."});
    } else if (const auto match = session.state.index.FindLast(session.buffer.name())) {
        const int recordNumber = session.state.index.entry(*match).recordNumber;
        switch (AskAboutMatch(ui, session.buffer.name())) {
            case MatchAnswer::Replace: Replace(session, recordNumber); break;
            case MatchAnswer::AddAnyway: Append(session); break;
            case MatchAnswer::Ignore: break;
        }
    } else {
        Append(session);
    }
    ui.screen.SetCursorShape(cursor);
}

}  // namespace quorvane::config
