/*
 * Turns the two field tables into live fields on the form engine. Each form selects its own table
 * and sets colours and escape handling, then one shared loop registers every field with a pointer
 * into `state`. The engine thus works on the records themselves, so `state` must stay in place
 * while the fields exist.
 */
#include "tolvane/app/forms.h"

#include "tolvane/app/fields.h"

namespace tolvane {
namespace {

void defineFields(textkit::FormEngine& engine, Program& state, const std::vector<FieldDef>& defs,
                  bool story) {
  engine.Create_Fields(static_cast<int>(defs.size()));
  for (const FieldDef& d : defs) {
    engine.Add_Field(d.id, d.up, d.down, d.left, d.right, d.col, d.row);
    const FieldBinding b = story ? bindStoryField(state.data.stories, d.id)
                                 : bindStartupField(state.data.subject, d.id);
    // The binding picks the overload: the 16-bit age goes through `shortNumber`, other integers
    // through `number`, so the pointer matches the stored width.
    if (d.kind == FieldKind::Text)
      engine.Text_Field(d.id, b.text, d.tmpl, static_cast<int>(d.tmpl.size()));
    else if (b.shortNumber)
      engine.Integer_Field(d.id, b.shortNumber, d.tmpl, d.low, d.high);
    else
      engine.Integer_Field(d.id, b.number, d.tmpl, d.low, d.high);
    if (d.ownRules) engine.Set_Field_Rules(d.id, d.rules, d.allowedKeys, d.refused);
    engine.Add_Message(d.id, d.msgCol, d.msgRow, d.message);
  }
}

}  // namespace

void defineStartupForm(textkit::FormEngine& engine, Program& state) {
  engine.Activate_Table(1);
  kit::setFormColours(engine, state.colours);
  engine.Allow_Escape(true);
  engine.Set_Message_Row(23);
  defineFields(engine, state, startupFieldDefs(), false);
}

void defineStoryForm(textkit::FormEngine& engine, Program& state) {
  engine.Activate_Table(2);
  kit::setFormColours(engine, state.colours);
  engine.Allow_Escape(true);
  engine.Set_Message_Row(23);
  engine.Set_Default_Rules(textkit::DefaultRules | textkit::MoveOn);
  defineFields(engine, state, storyFieldDefs(), true);
}

}  // namespace tolvane
