#pragma once
// A sample client with every box of the client form filled, and the form
// filled from it: for the tests of the form and for pictures of it.

#include "clients/client_form.h"
#include "store/client_record.h"
#include "store/dates.h"
#include "ui/dialog_template.h"

namespace pawlodge::testing {

inline ClientRecord SampleClient() {
    ClientRecord r;
    r.stem = "SmithJo4";
    r.style = "Mrs";
    r.firstName = "Joanna";
    r.surname = "Smith";
    r.address = {"Rose Cottage", "12 Mill Lane", "Little Hinton", "HN4 7QT"};
    r.telephone = "01632 960123";
    r.mobile = "07700 900461::";
    r.email = "joanna.smith@example.org";
    r.vet = "Hinton Vets";
    r.lastIn = "02/01/08";
    r.lastOut = "09/01/08";
    r.knownRating = 7;
    r.notes = {"#R# Tiddles needs her tablet each morning", "Pays by cheque", "",
               "Key with neighbour at no. 14"};
    r.favouriteFoods[0] = {"Chicken", "Tuna", "Cream"};
    r.forbiddenFoods[0] = {"Pork", "Milk", ""};
    const struct {
        const char* name;
        const char* breed;
        const char* colour;
        int born, sex, chipped, insured;
        const char* lastVac;
    } cats[] = {
        {"Tiddles", "Moggy", "Tortoiseshell", 2001, 4, 2, 1, "01/06/07"},
        {"Bob", "Siamese", "Seal point", 2004, 3, 2, 2, "01/11/07"},
        {"Sooty", "Persian", "Black", 0, 1, 1, 0, ""},
    };
    for (int s = 0; s < 3; ++s) {
        r.catName[s] = cats[s].name;
        r.catBreed[s] = cats[s].breed;
        r.catColour[s] = cats[s].colour;
        r.catBirthYear[s] = cats[s].born;
        r.catSex[s] = cats[s].sex;
        r.catChipped[s] = cats[s].chipped;
        r.catInsured[s] = cats[s].insured;
        r.catLastVac[s] = *cats[s].lastVac ? DateValueOf(cats[s].lastVac) : 0;
    }
    return r;
}

// The form a person sees when editing the sample client.
inline void FillSampleClientForm(Form& form) {
    FillClientForm(form, SampleClient());
}

}  // namespace pawlodge::testing
