#pragma once
// The record of a form program that keeps the subject's particulars in a
// subject file and its answers in a partner file named after the subject:
// the commands and the recovery copy over the two files, from the
// program's own file functions.
#include <string>
#include <string_view>
#include <utility>

#include "common/atomic_file.h"
#include "common/subject.h"
#include "formshell/app/program.h"

namespace formshell {

// `Data` has the particulars as `subject` and the partner file's contents as
// the member `partner`.
template <class Data, class Partner, class Texts>
struct PairFiles {
  std::string_view mask;   // "*.TLV"
  std::string notAPair;    // a recovery copy of other files: "not a subject and story file"
  Partner Data::*partner;  // &TestData::stories
  std::string (*encodePartner)(const Partner&);
  common::Result<void> (*decodePartner)(std::string_view, Partner&);
  common::Result<void> (*save)(Data&, const std::string& directory);
  common::Result<void> (*load)(const std::string& chosen, Data&, const std::string& directory);
  common::Result<void> (*remove)(const std::string& chosen);
  void (*clear)(Data&);
  kit::ReportDocument (*document)(Data&, const Texts&);
  std::string (*subjectFileName)(std::string_view name);
  std::string_view subjectExtension = {};  // ".TLV"
  std::string_view partnerExtension = {};  // ".TL2"
};

template <class Data, class Partner, class Texts>
Record pairRecord(Data& data, const Texts& texts, const PairFiles<Data, Partner, Texts>& f) {
  Record r;
  r.mask = f.mask;
  r.subject = [&data]() -> common::SubjectRecord& { return data.subject; };
  r.document = [&data, &texts, f] { return f.document(data, texts); };
  r.subjectFile = [&data, f] { return f.subjectFileName(data.subject.name); };
  r.save = [&data, f](const std::string& directory) { return f.save(data, directory); };
  r.load = [&data, f](const std::string& chosen, const std::string& directory) {
    return f.load(chosen, data, directory);
  };
  r.remove = f.remove;
  r.keptFiles = [&data, f] {
    common::SubjectRecord asSaved = data.subject;
    common::applySaveDefaults(asSaved);
    if (!common::isPlainFileName(asSaved.name)) asSaved.name = common::kDefaultName;
    return std::vector<kit::KeptCopies::File>{
        {asSaved.name + std::string(f.subjectExtension), common::encodeSubject(asSaved)},
        {asSaved.name + std::string(f.partnerExtension), f.encodePartner(data.*f.partner)}};
  };
  r.clear = [&data, f] { f.clear(data); };
  r.parts = [&data, f] {
    return kit::recovery::Parts{common::encodeSubject(data.subject), f.encodePartner(data.*f.partner)};
  };
  r.restore = [&data, f](const kit::recovery::Parts& parts) -> common::Result<void> {
    if (parts.size() != 2) return common::failure(f.notAPair);
    Data taken;
    if (const auto bad = common::decodeSubject(parts[0], taken.subject); !bad.ok())
      return common::failure("subject: " + bad.error());
    if (const auto bad = f.decodePartner(parts[1], taken.*f.partner); !bad.ok()) return bad;
    data = std::move(taken);
    return common::success();
  };
  return r;
}

}  // namespace formshell
