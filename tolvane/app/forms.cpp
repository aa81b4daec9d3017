#include "tolvane/app/forms.h"

#include "tolvane/app/fields.h"

namespace tolvane {
namespace {

std::int16_t* mirrorFor(ProgramState& state, int* number) {
  NumberMirrors& m = state.numbers;
  if (number == &state.data.subject.age) return &m.age;
  for (int s = 1; s <= kStoryCount; ++s) {
    StoryRecord& st = storyAt(state.data.stories, s);
    NumberMirrors::Story& ms = m.stories[static_cast<std::size_t>(s - 1)];
    if (number == &st.hero) return &ms.hero;
    if (number == &st.outcome) return &ms.outcome;
    for (std::size_t j = 0; j < static_cast<std::size_t>(kScaleCount); ++j) {
      if (number == &st.ratings1[j]) return &ms.ratings1[j];
      if (number == &st.ratings2[j]) return &ms.ratings2[j];
    }
  }
  return nullptr;
}

void setColours(textkit::FormEngine& engine, const ColourScheme& c) {
  engine.Set_Colors(c.window.fg, c.window.bg, c.field.fg, c.field.bg, c.highlight.fg, c.highlight.bg);
}

void defineFields(textkit::FormEngine& engine, ProgramState& state, const std::vector<FieldDef>& defs,
                  bool story) {
  engine.Create_Fields(static_cast<int>(defs.size()));
  for (const FieldDef& d : defs) {
    engine.Add_Field(d.id, d.up, d.down, d.left, d.right, d.col, d.row);
    const FieldBinding b = story ? bindStoryField(state.data.stories, d.id)
                                 : bindStartupField(state.data.subject, d.id);
    if (d.kind == FieldKind::Text)
      engine.Text_Field(d.id, b.text, d.tmpl, static_cast<int>(d.tmpl.size()));
    else
      engine.Integer_Field(d.id, mirrorFor(state, b.number), d.tmpl, d.low, d.high);
    if (d.ownRules) engine.Set_Field_Rules(d.id, d.rules, d.allowedKeys, d.refused);
    engine.Add_Message(d.id, d.msgCol, d.msgRow, d.message);
  }
}

}  // namespace

void numbersToMirrors(ProgramState& state) {
  NumberMirrors& m = state.numbers;
  m.age = static_cast<std::int16_t>(state.data.subject.age);
  for (int s = 1; s <= kStoryCount; ++s) {
    const StoryRecord& st = storyAt(state.data.stories, s);
    NumberMirrors::Story& ms = m.stories[static_cast<std::size_t>(s - 1)];
    ms.hero = static_cast<std::int16_t>(st.hero);
    ms.outcome = static_cast<std::int16_t>(st.outcome);
    for (std::size_t j = 0; j < static_cast<std::size_t>(kScaleCount); ++j) {
      ms.ratings1[j] = static_cast<std::int16_t>(st.ratings1[j]);
      ms.ratings2[j] = static_cast<std::int16_t>(st.ratings2[j]);
    }
  }
}

void mirrorsToNumbers(ProgramState& state) {
  const NumberMirrors& m = state.numbers;
  state.data.subject.age = m.age;
  for (int s = 1; s <= kStoryCount; ++s) {
    StoryRecord& st = storyAt(state.data.stories, s);
    const NumberMirrors::Story& ms = m.stories[static_cast<std::size_t>(s - 1)];
    st.hero = ms.hero;
    st.outcome = ms.outcome;
    for (std::size_t j = 0; j < static_cast<std::size_t>(kScaleCount); ++j) {
      st.ratings1[j] = ms.ratings1[j];
      st.ratings2[j] = ms.ratings2[j];
    }
  }
}

void defineStartupForm(textkit::FormEngine& engine, ProgramState& state) {
  engine.Activate_Table(1);
  setColours(engine, state.colours);
  engine.Allow_Escape(true);
  engine.Set_Message_Row(23);
  defineFields(engine, state, startupFieldDefs(), false);
}

void defineStoryForm(textkit::FormEngine& engine, ProgramState& state) {
  engine.Activate_Table(2);
  setColours(engine, state.colours);
  engine.Allow_Escape(true);
  engine.Set_Message_Row(23);
  engine.Set_Default_Rules(textkit::DefaultRules | textkit::MoveOn);
  defineFields(engine, state, storyFieldDefs(), true);
}

}  // namespace tolvane
