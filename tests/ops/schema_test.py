#!/usr/bin/env python3
"""`mergeup check-config --schema` as a schema validator reads it: a valid JSON Schema that the shipped
numeric configuration meets and that refuses what the checker refuses of a member.

Usage: schema_test.py MERGEUP SOURCE_DIR
"""
import copy
import json
import pathlib
import subprocess
import sys

import jsonschema


def main(mergeup, source):
    out = subprocess.run([mergeup, "check-config", "--schema"], check=True, capture_output=True, text=True).stdout
    schema = json.loads(out)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    shipped = json.loads((pathlib.Path(source) / "assets/jsonmeta/game_core_config.json").read_text())
    errors = [e.message for e in validator.iter_errors(shipped)]
    assert not errors, errors

    def edited(edit):
        document = copy.deepcopy(shipped)
        edit(document)
        return document

    refused = {
        "unknown member": lambda d: d["blockRulesConfig"][0].update(colour=3),
        "missing member": lambda d: d["miscelConfig"].pop("gold_limit"),
        "text for an integer": lambda d: d["redeems"]["redeemList"]["2"].update(outType="2"),
        "fraction for an integer": lambda d: d["blockCreatConfig"][0].update(reset=1.5),
        "beyond a 32-bit member": lambda d: d["miscelConfig"].update(gold_limit=3000000000),
        "beyond a 64-bit member": lambda d: d["block"].__setitem__(0, 18446744073709551615),
        "beyond a float member": lambda d: d["skinChip"]["gameML"][0].update(collectChip=1e39),
        "keyed entry's member": lambda d: d["redeems"]["redeemList"]["2"].update(price=1),
    }
    failed = [name for name, edit in refused.items() if validator.is_valid(edited(edit))]
    assert not failed, "the schema passes: " + ", ".join(failed)


if __name__ == "__main__":
    main(*sys.argv[1:3])
